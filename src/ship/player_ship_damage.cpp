/*
 * Turns shots and rammed units into lost health, and handles the ship's death and return. Both
 * kinds of hit end in TakeDamage, which lets a raised shield absorb its part, asks CanBeHurt, and
 * then settles on lost health, a lethal save or death. Trigger events only keep `contacts` up to
 * date; the damage itself is dealt once a frame, to the ship and the unit alike. Death spills the
 * run's power-ups as pickups before it resets them, and Revive undoes the hiding that BreakApart
 * did.
 */
#include "effects/camera/camera_shake.h"
#include "foundation/names.h"
#include "foundation/vibration_setting.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/projectile_base.h"
#include "ship/weapons/special_weapon.h"
#include "world/addons/ship_addon.h"
#include "world/pickups/bonus_dropper.h"
#include "world/units/unit_base.h"

namespace {

/// A share this small counts as none.
constexpr float leastShieldPass = 0.001f;
/// Multiplies a unit's contact damage into damage a second.
constexpr float contactRate = 30;
// What ramming does to a unit in a second.
constexpr float ramDamage = 90;
// At 60 frames a second this is about 167 a frame, against 1.5 without a shield.
constexpr float shieldedRamDamage = 10000;

constexpr int explosionShakePreset = 3;
constexpr float spillDamping = 0.1f;

}  // namespace

// With a maximum of 11 and 5.5 extra, a value of 20 becomes 16.5 and the fraction 1.5. The damage
// passed on is then -0.5, which ApplyDamageLook clamps to 0.
void PlayerShipBase::SetHealth(float value) {
    health = Mathf::Clamp(value, 0, maxHealth + extraHealth);
    OnHealthChanged.Raise(*this, GetHealthFraction());
    ApplyDamageLook(1 - GetHealthFraction());
}

void PlayerShipBase::ApplyDamageLook(float damage) {
    if (damageMaterials.empty()) return;
    // The materials run from intact to wrecked: with five of them, a damage of 0.6 gives 2.4 and
    // picks index 2.
    const int index = Mathf::RoundToInt(Mathf::Clamp01(damage) * static_cast<float>(damageMaterials.Count() - 1));
    for (const Ref<Renderer>& renderer : renderers) {
        List<Shared<Material>> slots = renderer->GetSharedMaterials();
        std::ranges::fill(slots, damageMaterials[index]);
        renderer->SetSharedMaterials(slots);
    }
}

void PlayerShipBase::DecayOverHealth() {
    if (health <= maxHealth) return;
    // A maximum of 11 and a decay of 10 lose 1.1 a second. The max stops the loss at normal full
    // health.
    SetHealth(std::max(health - maxHealth * overHealthDecay / 100 * Time::GetDeltaTime(), maxHealth));
}

void PlayerShipBase::RefreshHitSphere() {
    hitCentre = GetPosition() + GetTransform().GetRotation() * hitSphere->center;
    hitRadius = hitSphere->radius;
}

void PlayerShipBase::TakeShot(Ref<ProjectileBase> shot) {
    if (shot) TakeDamage(shot->GetDamage(), shot->GetPosition());
}

void PlayerShipBase::TakeDamage(float amount, Vector3 hitPosition, float shieldPass) {
    if (amount <= 0) return;
    if (isShieldUp) {
        // Raised before CanBeHurt is asked, so the shield reacts even while the ship itself cannot
        // be hurt.
        OnShieldHit.Raise(shield, hitPosition);
        if (shieldPass <= leastShieldPass) return;
        amount *= shieldPass;
    }
    if (!CanBeHurt()) return;
    // A hit that takes exactly the health that is left counts as lethal.
    if (health - amount > 0) return SurviveHit(amount);
    if (!TryLethalSave()) DieOfHit();
}

bool PlayerShipBase::CanBeHurt() const {
    // Damage counts only in the four states below, so a ship that hovers, approaches, leaves or
    // has just been revived ignores it.
    if (isInvulnerable || isDamageSuspended) return false;
    return state == ShipState::Controlled || state == ShipState::Charging || state == ShipState::WingmanFlying ||
           state == ShipState::Locked;
}

void PlayerShipBase::SurviveHit(float amount) {
    SetHealth(health - amount);
    if (mainShip.Get() != this) return;
    VibrateOnce(GameState::GetLevel() != 0);
    if (state == ShipState::Controlled || state == ShipState::Locked) OnShipDamaged.Raise(*this);
}

bool PlayerShipBase::TryLethalSave() {
    // The roll comes last, so chance is tried only when a save is possible at all. A successful
    // save costs no health.
    if (isLethalSaveUsed || !shield || !HasLethalSaveItem() || Random::Value() > GetLethalSaveChance()) return false;
    isLethalSaveUsed = true;
    // The level is negative when the upgrade is not owned; the shield is then installed at level
    // 0.
    shield->Install(std::max(levelU6, 0), PlayerProgress::GetStock2());
    shield->Use(true);
    // Follows Use, so that the item's time has the last word.
    shield->SetTimeLeft(GetLethalSaveShieldTime());
    return true;
}

void PlayerShipBase::DieOfHit() {
    VibrateOnce(mainShip.Get() == this);
    SetHealth(0);
    Explode();
    // Only after Explode has dropped the pickups and told its listeners.
    GetGameObject().SetActive(false);
}

void PlayerShipBase::VibrateOnce(bool isFelt) {
    // The flag is set even when the hit is not felt, so that call uses up the one vibration too.
    if (!std::exchange(hasVibrated, true) && isFelt) VibrationSetting::Vibrate();
}

Ref<UnitBase> PlayerShipBase::FindContact(const Collider& other) const {
    if (other.GetGameObject().GetLayer() != GameState::GetLayer1()) return nullptr;
    const Ref<Rigidbody> body = other.GetAttachedRigidbody();
    return body ? body->GetComponent<UnitBase>() : nullptr;
}

void PlayerShipBase::OnTriggerEnter(Collider& other) {
    const Ref<UnitBase> unit = FindContact(other);
    if (unit && !unit->IsDead()) contacts.push_back(unit);
}

void PlayerShipBase::OnTriggerExit(Collider& other) {
    if (const Ref<UnitBase> unit = FindContact(other)) contacts.Remove(unit);
}

void PlayerShipBase::ApplyContactDamage() {
    // A unit that dies or is switched off raises no trigger exit.
    contacts.RemoveIf([](const Ref<UnitBase>& unit) {
        return !unit || unit->IsDead() || !unit->GetGameObject().IsActiveInHierarchy();
    });
    // Counts by index because Ram can kill the ship, and BreakApart then empties this list in the
    // middle of the loop.
    for (int i = 0; i < contacts.Count(); ++i) {
        if (contacts[i] && !contacts[i]->IsDead()) Ram(*contacts[i]);
    }
}

void PlayerShipBase::Ram(UnitBase& unit) {
    const float seconds = Time::GetDeltaTime();
    // The card spares the ship only; the unit is still hurt below.
    if (!CardManager::GetInstance().HasContactShield()) {
        // A contact damage of 2 costs 1 health a frame at 60 frames a second, or 60 a second.
        TakeDamage(unit.GetContactDamage() * contactRate * seconds, unit.GetPosition());
    }
    unit.TakeDamage(seconds * (isShieldUp ? shieldedRamDamage : ramDamage));
    if (unit.IsDead() && isShieldUp) unit.SetFlag(true);
}

GameObject& PlayerShipBase::BreakApart(int shakePreset) {
    SetState(ShipState::Exploded);
    model->GetGameObject().SetActive(false);
    hitSphere->SetEnabled(false);
    // Emptied by hand, so that a revived ship does not go on ramming what it touched before.
    contacts.clear();
    CameraShake::ShakeAt(shakePreset, GetPosition());
    return *Instantiate(explosionPrefab, GetPosition(), Quaternion::identity);
}

void PlayerShipBase::Explode() {
    const GameObject& explosion = BreakApart(explosionShakePreset);
    for (const Ref<Renderer>& piece : explosion.GetComponentsInChildren<Renderer>()) {
        // Debris takes the first material, the intact look, though the ship itself died in the
        // last one.
        if (piece->CompareTag(TagNames::debris) && !damageMaterials.empty()) piece->SetMaterial(damageMaterials[0]);
    }
    if (specialWeapon->IsActive()) specialWeapon->Stop();
    DropAtDeath();
    // Listeners find the weapon levels already reset and the ship still in `ships`.
    OnShipExploded.Raise(*this);
    HideMainGuns();
    ships.Remove(this);
}

void PlayerShipBase::DropAtDeath() const {
    const auto spill = [this](PickupKind kind, int count = 1) {
        for (int i = 0; i < count; ++i)
            BonusDropper::Instance->Drop(kind, true, false, false, GetPosition(), spillDamping);
    };
    const Ref<LevelledWeaponBase> secondGun = FindEquipment(EquipmentKeys::secondGun);
    const int gunLevel = GetEquipment(EquipmentKeys::mainGun).GetLevel();
    // These levels count from 0, hence the 1: guns at levels 2 and 1 spill three pickups. The
    // second gun may be missing, the main gun may not.
    spill(PickupKind::MainGun, std::max(gunLevel, secondGun ? secondGun->GetLevel() : 0) + 1);
    // This level already counts from 1, so nothing is added.
    spill(PickupKind::SideWeapon, GetSideWeaponLevel());
    if (PlayerProgress::GetStock2() > 0) spill(PickupKind::Shield);
    if (PlayerProgress::GetStock0() > 0) spill(PickupKind::Beam);
    if (PlayerProgress::GetStock1() > 0) spill(PickupKind::Blast);

    if (ItemStore& items = ItemStore::GetInstance(); items.IsIndicatorShown()) {
        spill(items.IsPickedItemTimed() ? PickupKind::TimedItem : PickupKind::Item);
        items.SetAwardIconActive(false);
    }
    if (CardManager& cards = CardManager::GetInstance(); cards.IsCardCollected()) {
        spill(PickupKind::Card);
        cards.HideFlyingCard(false);
    }
    // Has to come last, as the counts above read the levels that it resets.
    ResetEquipmentLevels();
}

Routine PlayerShipBase::Revive(float entryTime, float delay) {
    // Set before the wait, so the delay uses up part of it: 5 seconds with a delay of 2 leave 3
    // safe ones in sight.
    entryTimer = entryTime;
    SetState(ShipState::Entry);
    if (delay > 0) co_await WaitForSeconds{delay};
    model->GetGameObject().SetActive(true);
    hitSphere->SetEnabled(true);
    ShowMainGuns();
    health = maxHealth;
}
