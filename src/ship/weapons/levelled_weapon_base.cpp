/*
 * Maps upgrade levels to tiers, runs the shared fire timer and tracks the power-ups still on their
 * way. The upgrade level becomes the position `at`, from which subclasses pick or blend their
 * patterns. The separate power level drives the rate factor and, together with the pending drops,
 * the drop cap and drop chance. Start subscribes to the drop events that keep the pending count
 * current.
 */
#include "ship/weapons/levelled_weapon_base.h"

#include "foundation/game_config.h"
#include "levels/level_manager.h"
#include "progression/cards/card_manager.h"
#include "ship/projectiles/curve_scaler.h"
#include "ship/projectiles/projectile_base.h"
#include "world/pickups/bonus_dropper.h"
#include "world/pickups/pickup_base.h"
#include "world/units/unit_base.h"

namespace {

/// The power-ups that bring a weapon to its fastest rate, whatever the size of a tier.
constexpr int rateSteps = 10;

int LevelsPerTier() { return GameConfig::GetInstance().levelsPerStep; }

// The level that completes a tier already counts towards the next one but still displays the old.
// With size 10, level 10 gives tier 1 at fraction 0, yet display tier 0 at 9 / 9 = 1; level 11
// gives display tier 1 at 0.
TierPosition LocateTier(int upgradeLevel, int tierCount) {
    const int size = LevelsPerTier();
    TierPosition at{.tier = upgradeLevel / size, .indexInTier = upgradeLevel % size};
    // The last tier has itself as its next, so blending never reads past the list.
    at.nextTier = Mathf::Clamp(at.tier + 1, 0, tierCount - 1);
    at.tierFraction = static_cast<float>(at.indexInTier) / size;
    if (upgradeLevel < size) {
        at.displayFraction = at.tierFraction;
    } else {
        at.displayTier = (upgradeLevel - 1) / size;
        at.displayFraction = static_cast<float>((upgradeLevel - 1) % size) / (size - 1);
    }
    return at;
}

}  // namespace

void ShotPattern::Describe(Schema& schema) {
    schema.Field("prefab", prefab);
    schema.Field("damage", damage);
    schema.Field("interval", interval);
}

void ScaledShotPattern::Describe(Schema& schema) {
    ShotPattern::Describe(schema);
    schema.Field("scaleMin", scaleMin);
    schema.Field("scaleMax", scaleMax);
    schema.Field("speed", speed);
}

void LevelledWeaponBase::Describe(Schema& schema) {
    WeaponBase::Describe(schema);
    schema.Field("equipmentKey", equipmentKey);
    schema.Field("baseDropChance", baseDropChance);
    schema.Method("RaiseUpgradeLevel", &LevelledWeaponBase::RaiseUpgradeLevel);
}

void LevelledWeaponBase::Start() {
    PickupBase::OnDespawned.Add(this, &LevelledWeaponBase::OnPickupDespawned);
    UnitBase::OnDropAssigned.Add(this, &LevelledWeaponBase::AddPendingDrop);
    UnitBase::OnDropEscaped.Add(this, &LevelledWeaponBase::RemovePendingDrop);
}

void LevelledWeaponBase::Update() {
    fireTimer += Time::GetDeltaTime();
    // The timer keeps running while CanFire refuses, so the weapon fires in the first frame that
    // allows it.
    if (fireTimer < fireInterval || !CanFire()) return;
    fireTimer = 0;
    Fire();
    OnFired();
}

void LevelledWeaponBase::SetFiringEnabled(bool on) {
    isFiringEnabled = on;
    SetEnabled(on);
}

void LevelledWeaponBase::Fire() {
    WeaponBase::Fire();
    // Counts calls, not shots: a pair from HomingLauncher is one volley.
    if (LevelManager::Instance) ++LevelManager::Instance->volleysFired;
}

void LevelledWeaponBase::ScaleShot(Ref<ProjectileBase> shot, float scale) {
    if (!shot) return;
    if (const Ref scaler = shot->GetComponent<CurveScaler>()) scaler->SetScaleFactor(scale);
}

void LevelledWeaponBase::SetLevel(int upgradeLevel) {
    if (upgradeLevel >= 0) {
        at = LocateTier(std::min(upgradeLevel, maxLevel), GetTierCount());
    } else {
        // A negative level leaves the tier itself unchanged.
        at.indexInTier = at.nextTier = 0;
    }
}

void LevelledWeaponBase::SetLevelFraction(float fraction) {
    // The whole part is the tier: with 10 levels per tier, 2.3 becomes level 23.
    if (fraction >= 0) SetLevel(Mathf::RoundToInt(LevelsPerTier() * fraction));
}

// Rebuilds the level from its position: tier 1, index 4 and size 10 make 14, so 15 is set.
void LevelledWeaponBase::RaiseUpgradeLevel() { SetLevel(at.tier * LevelsPerTier() + at.indexInTier + 1); }

void LevelledWeaponBase::SetPowerLevel(int value) {
    level = value;
    OnLevelChanged();
}

void LevelledWeaponBase::IncrementLevel() { SetPowerLevel(std::min(level + 1, LevelsPerTier() - 1)); }

float LevelledWeaponBase::GetRateFactor() const {
    // Multiplies an interval. Level -1 gives 1; with a levelScale of 2, level 4 gives 0.75 and
    // level 9 gives 0.5.
    return Mathf::Lerp(1, 1 / GameConfig::GetInstance().levelScale, static_cast<float>(level + 1) / rateSteps);
}

bool LevelledWeaponBase::IsDropCapReached() const {
    const int topLevel = LevelsPerTier() - 1;
    // Drops not yet collected count as well, so no more are granted than the weapon can use. With
    // 10 levels per tier the cap is 9, or 4 with half steps.
    return level + pendingDrops >= (CardManager::GetInstance().HasHalfLevelSteps() ? topLevel / 2 : topLevel);
}

void LevelledWeaponBase::AddDropBonus() { dropBonus += GameConfig::GetInstance().weaponDropBonusStep; }

void LevelledWeaponBase::ApplyDropCurve(const AnimationCurve& curve, int steps) {
    // With 10 steps, level 1 and one pending drop make 3, so the curve is read at 0.3. From 10 on
    // the chance is 0.
    const int taken = std::max(0, pendingDrops + level + 1);
    baseDropChance = taken < steps ? curve.Evaluate(static_cast<float>(taken) / steps) : 0;
}

void LevelledWeaponBase::OnPickupDespawned(PickupBase& pickup) { RemovePendingDrop(pickup.kind); }

void LevelledWeaponBase::ChangePendingDrops(PickupKind pickupKind, int change) {
    if (BonusDropper::GetWeaponKey(pickupKind) != equipmentKey) return;
    // The floor absorbs a removal that has no matching assignment.
    pendingDrops = std::max(0, pendingDrops + change);
    UpdateDropChance();
}
