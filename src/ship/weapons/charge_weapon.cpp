/*
 * Turns an upgrade level into a set of armed barrels, each firing on its own ChargeEmitter timer.
 * Awake puts an emitter on every mount that has a host; SetLevel disarms them all, arms the
 * primary and secondary groups of the shown tier, and lets OnLevelChanged derive the live
 * intervals. Update does not call the base version, so the base fire timer stays idle; it only
 * drains the charge and shortens the intervals meanwhile.
 */
#include "ship/weapons/charge_weapon.h"

#include "effects/audio/sound_emitter.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "ship/projectiles/projectile_base.h"
#include "ship/weapons/charge_emitter.h"

VELTRANE_COMPONENT(ChargeWeapon);

namespace {

constexpr int topLevel = 40;
/// A secondary barrel goes through one look in each level of its tier.
constexpr int lookCount = 10;
constexpr int bestLook = lookCount - 1;

// Caps the index at the last look: 4 * 1.5 gives 6, while 8 * 1.5 = 12 gives 9.
int LookFor(float strength) { return Mathf::ToInt(std::min<float>(bestLook, strength)); }
float Within(Vector2 range, float growth) { return Mathf::Lerp(range.x, range.y, growth); }

}  // namespace

void ChargeSettings::Describe(Schema& schema) {
    schema.Field("prefabs", prefabs);
    schema.Field("damageRange", damageRange);
    schema.Field("intervalRange", intervalRange);
    schema.Field("scaleRange", scaleRange);
    schema.Field("speedRange", speedRange);
    schema.Field("volumeRange", volumeRange);
    schema.Field("pitchRange", pitchRange);
}

void ChargeTier::Describe(Schema& schema) {
    schema.Field("secondaryIds", secondaryIds);
    schema.Field("primaryIds", primaryIds);
}

void ChargeMount::Describe(Schema& schema) {
    schema.Field("id", id);
    schema.Field("host", host);
    schema.Field("phase", phase);
}

void ChargeWeapon::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("settings", settings);
    schema.Field("tiers", tiers);
    schema.Field("mounts", mounts);
    schema.Field("dropCurve", dropCurve);
    schema.Field("dropCurveSteps", dropCurveSteps);
    schema.Field("boostCurve", boostCurve);
    schema.Field("minIntervalFactor", minIntervalFactor);
    schema.Field("chargeBonus", chargeBonus);
    schema.Field("fullChargeTime", fullChargeTime);
    schema.Field("primarySound", primarySound.emitter);
    schema.Field("secondarySound", secondarySound.emitter);
    schema.Field("soundGap", soundGap);
}

void ChargeWeapon::Awake() {
    LevelledWeaponBase::Awake();
    for (const ChargeMount& mount : mounts) {
        if (!mount.host) continue;
        if (emitters.Contains(mount.id)) Debug::LogError("{0}: mount {1} is listed twice", GetPath(), mount.id);
        ChargeEmitter& emitter = mount.host->GetGameObject().AddComponent<ChargeEmitter>();
        emitter.owner = this;
        emitter.phase = mount.phase;
        // Stays off until ArmGroup has given it a prefab.
        emitter.SetEnabled(false);
        emitters[mount.id] = emitter;
    }
}

void ChargeWeapon::SetFiringEnabled(bool on) {
    for (const auto& [id, emitter] : emitters) {
        if (!emitter) continue;
        // Only a barrel that was off restarts at its phase, so a repeated call does not upset the
        // rhythm. The check has to come before SetEnabled, which would hide the difference.
        if (on && !emitter->IsEnabled()) emitter->ResetTimer();
        if (emitter->prefab) emitter->SetEnabled(on);
    }
    // Also stores isFiringEnabled, which ArmGroup reads when a later level change arms new
    // barrels.
    LevelledWeaponBase::SetFiringEnabled(on);
}

void ChargeWeapon::SetLevel(int upgradeLevel) {
    if (tiers.empty()) return;
    // Has to precede the base SetLevel, which limits the level to maxLevel.
    maxLevel = topLevel;
    factor = CardManager::GetInstance().GetWeaponValue();
    LevelledWeaponBase::SetLevel(upgradeLevel);
    // Without this, barrels that the new tier does not use would go on firing, and each level
    // change would add another sound handler.
    for (const auto& [id, emitter] : emitters) {
        if (!emitter) continue;
        emitter->SetEnabled(false);
        emitter->prefab = nullptr;
        emitter->OnFired.RemoveAll(this);
    }

    // With a factor of 1, level 13 gives look 12 % 10 = 2 and growth 0.3. Level 20 gives look 9,
    // and growth is then forced to 1, because 20 % 10 would drop it back to 0.
    const int look = upgradeLevel < 1 ? 0 : LookFor((upgradeLevel - 1) % lookCount * factor);
    const float growth = look == bestLook ? 1 : static_cast<float>(std::max(0, upgradeLevel) % lookCount) / lookCount;
    const ChargeTier& shown = tiers[at.displayTier];
    ArmGroup(shown.primaryIds, LookFor((settings.prefabs.Count() - 1) * factor), 1, primarySound);
    ArmGroup(shown.secondaryIds, look, growth, secondarySound);
    // Comes after the arming, since it computes the intervals from the baseInterval set there and
    // restarts the timers, which spreads the barrels by their phases.
    OnLevelChanged();
}

void ChargeWeapon::ArmGroup(const List<int>& ids, int prefabIndex, float growth, GroupSound& sound) {
    sound.volume = Within(settings.volumeRange, growth);
    sound.pitch = Within(settings.pitchRange, growth);
    for (const int id : ids) {
        if (!emitters.Contains(id)) continue;
        ChargeEmitter& emitter = *emitters.At(id);
        emitter.prefab = settings.prefabs[prefabIndex];
        emitter.baseInterval = Within(settings.intervalRange, growth);
        emitter.damage = Within(settings.damageRange, growth) * factor;
        emitter.scale = Within(settings.scaleRange, growth);
        emitter.SetSpeed(Within(settings.speedRange, growth));
        emitter.SetEnabled(isFiringEnabled);
        // The barrels of a group share one GroupSound, so when several fire together the gap in
        // Play lets a single sound through.
        emitter.OnFired.Add(this, [this, &sound] { Play(sound); });
    }
}

void ChargeWeapon::Play(GroupSound& sound) const {
    if (!sound.emitter || Time::GetPreciseTime() < sound.lastPlayed + soundGap) return;
    sound.emitter->Play(nullptr, sound.volume, sound.pitch);
    sound.lastPlayed = Time::GetPreciseTime();
}

void ChargeWeapon::OnLevelChanged() {
    // Kept in a field because Update needs it again in each frame of a boost.
    rate = GetRateFactor();
    for (const auto& [id, emitter] : emitters) {
        if (!emitter) continue;
        emitter->interval = emitter->baseInterval * rate;
        emitter->ResetTimer();
    }
    UpdateDropChance();
}

bool ChargeWeapon::IsDropCapReached() const {
    return ItemStore::GetInstance().HasItemEffectC() || LevelledWeaponBase::IsDropCapReached();
}

float ChargeWeapon::AddCharge(float chargeTime) {
    // Charges add up without a limit. With a bonus of 3 and a full time of 5, holding for 2.5 s
    // adds 1.5 s to what is left. The max drops the small negative rest that the last Update can
    // leave.
    charge = std::max(0.0f, charge) + chargeBonus * Mathf::Clamp01(chargeTime / fullChargeTime);
    return charge;
}

void ChargeWeapon::Update() {
    if (charge <= Mathf::Epsilon) return;
    charge -= Time::GetDeltaTime();
    // The curve is read from 0 at a full bonus to 1 when drained, and stays at its start while
    // more than one bonus is stored. With 1.5 of 3 s left it is read at 0.5; a boost of 0.5 and a
    // minimum factor of 0.1 then multiply the intervals by 0.55.
    const float boost = boostCurve.Evaluate(1 - Mathf::Clamp01(charge / chargeBonus));
    const float shortening = Mathf::Lerp(1, minIntervalFactor, boost);
    for (const auto& [id, emitter] : emitters) {
        if (emitter && emitter->IsEnabled()) emitter->interval = emitter->baseInterval * rate * shortening;
    }
}
