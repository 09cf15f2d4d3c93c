/*
 * Controls when the guns fire and turns a hard press or a two-finger grip into a charge.
 * SetFiringEnabled is the main switch, and SetChargeEnabled silences three of the guns on top of
 * it while a charge is held. UpdateChargeInput starts, feeds and ends the charge, while
 * UpdateCharging shows it and blows the ship up once it is full. The chosen pressure mode lives in
 * the prefs store, where its lowest bit tells whether pressure is on.
 */
#include "effects/camera/camera_shake.h"
#include "foundation/display/screen_resolution.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/settings/settings_store.h"
#include "platform/input/input.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/charge_glow.h"
#include "ship/player_ship_base.h"
#include "ship/weapons/charge_weapon.h"
#include "ship/weapons/special_weapon.h"

namespace {

/// Two fingers closer than this charge the gun.
constexpr float chargeGripInches = 1.5f;
constexpr float rumbleStrength = 0.3f;
constexpr float rumbleSeconds = 2;
constexpr float rumbleFrequency = 80;
constexpr int overloadShakePreset = 3;

constexpr int pressureEnabledBit = 1;

int LoadPressureBits() { return PrefsStore::GetScrambledInt(PrefKeys::pressureMode); }

// None falls to the default and is offered in any case, which is what lets the loop in
// StepPressureMode end.
bool IsOffered(PressureMode mode) {
    switch (mode) {
        case PressureMode::Charge: return ItemStore::GetInstance().HasItemA();
        case PressureMode::Shield: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U6);
        case PressureMode::Beam: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U5);
        case PressureMode::Blast: return PlayerProgress::IsUpgradeOwned(UpgradeKind::U7);
        default: return true;
    }
}

bool IsPressingHard() {
    const List<Touch>& touches = Input::GetTouches();
    // The empty case must leave here: max_element would return the end of the list, which can't be
    // dereferenced.
    if (!Input::IsTouchPressureSupported() || touches.empty()) return false;
    const Touch& hardest = *std::ranges::max_element(touches, {}, &Touch::pressure);
    const float factor = SettingsStore::GetInstance().GetFloatValue(SettingNames::hardPressFactor);
    // The threshold is a share of what the device can measure. With a factor of 0.5 and a maximum
    // of 6, a touch has to exceed 3.
    return hardest.pressure > hardest.maximumPossiblePressure * factor;
}

// The infinite default stands for "no pair": with fewer than two fingers down it stays, and no
// grip test can pass.
struct FingerPair {
    float pixelsApart = Mathf::Infinity;
    bool hasJustLanded = false;
};

FingerPair FindClosestFingers() {
    const List<Touch>& touches = Input::GetTouches();
    FingerPair closest;
    for (int i = 0; i < touches.Count(); ++i) {
        for (int j = i + 1; j < touches.Count(); ++j) {
            const Touch &a = touches[i], &b = touches[j];
            const float distance = Vector2::Distance(a.position, b.position);
            // Lifted fingers still in the list don't count. `hasJustLanded` always belongs to the
            // closest pair kept so far, not to any other finger that lands.
            if (a.HasEnded() || b.HasEnded() || distance >= closest.pixelsApart) continue;
            closest = {distance, a.phase == TouchPhase::Began || b.phase == TouchPhase::Began};
        }
    }
    return closest;
}

}  // namespace

// Without pressure support this answers None, but the stored choice is left alone.
PressureMode PlayerShipBase::GetPressureMode() {
    return Input::IsTouchPressureSupported() ? static_cast<PressureMode>(LoadPressureBits()) : PressureMode::None;
}

void PlayerShipBase::SetPressureMode(PressureMode mode) {
    // Compared before the write, since afterwards the two would always match. The event follows
    // the write, so listeners that read the mode find the new one.
    const bool isChange = static_cast<int>(mode) != LoadPressureBits();
    PrefsStore::SetScrambledInt(PrefKeys::pressureMode, static_cast<int>(mode));
    if (isChange) OnPressureModeChanged.Raise(mode);
}

bool PlayerShipBase::IsPressureEnabled() { return LoadPressureBits() & pressureEnabledBit; }

void PlayerShipBase::SetPressureEnabled(bool on) {
    // Only the lowest bit changes and the action in the other bits survives. A stored 5 (binary
    // 101) becomes 4 when switched off and 5 again when switched on.
    const int action = LoadPressureBits() & ~pressureEnabledBit;
    SetPressureMode(static_cast<PressureMode>(on ? action | pressureEnabledBit : action));
}

// Meant for steps of 1 or -1, which are sure to reach None at the latest. A mode that isn't in the
// cycle counts as the first entry.
void PlayerShipBase::StepPressureMode(int step) {
    using enum PressureMode;
    const List<PressureMode> cycle = {None, Charge, Shield, Beam, Blast};
    int index = std::max(cycle.IndexOf(GetPressureMode()), 0);
    do {
        // Adding the count keeps the remainder from going negative: from index 0, a step of -1
        // gives (0 - 1 + 5) % 5 = 4, the last entry.
        index = (index + step + cycle.Count()) % cycle.Count();
        SetPressureMode(cycle[index]);
    } while (!IsOffered(cycle[index]));
}

bool PlayerShipBase::IsAnyPressureOptionAvailable() {
    using enum PressureMode;
    return std::ranges::any_of(std::array{Shield, Beam, Blast, Charge}, IsOffered);
}

void PlayerShipBase::SetFiringEnabled(bool enable, bool showMarker, float reenableDelay) {
    // This has to be set before SetChargeEnabled below, which reads it. While firing is blocked
    // the flag is false whatever was asked, and neither weapons nor listeners are told.
    isFiringEnabled = enable && !isFiringBlocked;
    if (isFiringBlocked) return;
    OnFiringEnabledChanged.Raise(enable, showMarker);
    if (!enable && specialWeapon && specialWeapon->IsActive()) specialWeapon->Stop();
    for (const auto& [key, weapon] : equipment) weapon->SetFiringEnabled(enable);
    // Ends any ban left by a charge and gives the three charge-bound guns their final state, after
    // the loop has set all the weapons.
    SetChargeEnabled(true);
    if (weaponsOffMarker) weaponsOffMarker->SetActive(showMarker);
    if (showMarker && reenableDelay > 0) StartCoroutine(ReenableFiring(reenableDelay));
}

Routine PlayerShipBase::ReenableFiring(float delay) {
    co_await WaitForSeconds{delay};
    // The ship may have left or been taken over during the wait, so control is checked again.
    if (IsUnderControl()) EnableFiring();
}

bool PlayerShipBase::CanCharge() const { return isFiringEnabled && ItemStore::GetInstance().HasItemA(); }

// Passing false marks a charge in progress: it silences these guns and keeps HoldCharge from
// starting anew. Passing true lets them fire only if firing is enabled as a whole.
void PlayerShipBase::SetChargeEnabled(bool allowed) {
    isChargeAllowed = allowed;
    const bool fires = isFiringEnabled && allowed;
    for (int key : {EquipmentKeys::mainGun, EquipmentKeys::secondGun, EquipmentKeys::sideWeapon}) {
        if (const Ref<LevelledWeaponBase> weapon = FindEquipment(key)) weapon->SetFiringEnabled(fires);
    }
    OnChargeAvailableChanged.Raise(fires);
}

// Raises events on a change only. A press that begins while the ship isn't under control is
// recorded without a start event, yet its release still raises the end event.
void PlayerShipBase::UpdateHardPress() {
    if (IsPressingHard() == isHardPressed) return;
    if (isHardPressed) {
        OnHardPressEnded.Raise(*this);
    } else if (IsUnderControl()) {
        OnHardPressStarted.Raise(*this);
    }
    isHardPressed = !isHardPressed;
}

// Fingers that merely slide together start nothing; one of them has to land beside the other.
bool PlayerShipBase::IsTwoFingerCharge() const {
    const FingerPair pair = FindClosestFingers();
    // Pixels become inches here, so the grip feels alike on any screen: at 200 dpi the limit is
    // 300 pixels.
    const bool isGrip = pair.pixelsApart / ScreenResolution::GetDpi() < chargeGripInches;
    return isGrip && (pair.hasJustLanded || state == ShipState::Charging);
}

void PlayerShipBase::UpdateChargeInput() {
    UpdateHardPress();
    const bool isPressCharge = isHardPressed && GetPressureMode() == PressureMode::Charge;
    // Losing CanCharge in mid-charge, for instance because firing was switched off, counts as
    // letting go.
    if ((isPressCharge || IsTwoFingerCharge()) && CanCharge()) {
        HoldCharge();
    } else if (state == ShipState::Charging) {
        ReleaseCharge();
    }
}

void PlayerShipBase::HoldCharge() {
    // True on the first call of a charge only, because SetChargeEnabled(false) clears
    // `isChargeAllowed`. Without that, `chargeTime` would be set back to 0 on each call.
    if (isChargeAllowed && IsUnderControl()) {
        SetState(ShipState::Charging);
        chargeTime = 0;
        SetChargeEnabled(false);
    }
    if (state == ShipState::Charging) chargeTime += Time::GetDeltaTime();
}

// Call this only in the Charging state, as both callers check; elsewhere it would force the ship
// to Controlled and hand over a charge that never was. The exchange passes on the time held and
// leaves -1 behind.
void PlayerShipBase::ReleaseCharge() {
    SetState(ShipState::Controlled);
    SetChargeEnabled(true);
    chargeWeapon->AddCharge(std::exchange(chargeTime, -1));
    chargeGlow->SetLevel(0);
    // The glow has put back the intact look.
    ApplyDamageLook(1 - GetHealthFraction());
}

void PlayerShipBase::UpdateCharging() {
    StepBank(0);
    // The share of a full charge: 0.5 s out of 2 s gives 0.25, and a rumble of 0.3 * 0.25 = 0.075.
    // Holding on until 1 costs the ship.
    const float charge = chargeTime / chargeWeapon->GetFullChargeTime();
    if (charge < 1) {
        chargeGlow->SetLevel(charge);
        CameraShake::AddShake(rumbleStrength * charge, 0, rumbleSeconds, rumbleFrequency);
        return;
    }
    CameraShake::ShakeAt(overloadShakePreset, GetPosition());
    if (CameraShake::Exists()) CameraShake::GetInstance().FlashScreenC();
    Explode();
}
