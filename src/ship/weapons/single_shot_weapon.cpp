/*
 * Fires one projectile per volley, with values that SetLevel blends from the tier table. SetLevel
 * ends in OnLevelChanged, which derives the time between shots from both the upgrade and the power
 * level. Fire then uses the stored speed and scale without looking at the table.
 */
#include "ship/weapons/single_shot_weapon.h"

#include "levels/level_manager.h"
#include "ship/projectiles/projectile_base.h"

VELTRANE_COMPONENT(SingleShotWeapon);

namespace {
constexpr int topLevel = 40;
}

void SingleShotWeapon::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("tiers", tiers);
    schema.Field("dropCurve", dropCurve);
    schema.Field("dropCurveValues", dropCurveValues);
    schema.Field("dropCurveSteps", dropCurveSteps);
    schema.Method("RebuildDropCurve", &SingleShotWeapon::RebuildDropCurve);
}

void SingleShotWeapon::SetLevel(int upgradeLevel) {
    if (tiers.empty()) return;
    ApplyTiers(tiers, upgradeLevel, topLevel);
    projectileScale = GetShotScale(tiers[at.displayTier]);
    speed = Blend(tiers, &SingleShotPattern::speed);
    OnLevelChanged();
}

void SingleShotWeapon::OnLevelChanged() {
    // With a tier interval of 0.5 and a rate factor of 0.8 this gives 0.4 seconds.
    fireInterval = pattern.interval * GetRateFactor();
    UpdateDropChance();
}

void SingleShotWeapon::Fire() {
    LevelledWeaponBase::Fire();
    if (LevelManager::Instance) ++LevelManager::Instance->mainVolleysFired;
    const Vector3 velocity = GetAim(GetTransform().GetRotation()) * Vector3::forward * speed;
    ScaleShot(FireProjectile(GetTransform().GetPosition(), velocity), projectileScale);
}

void SingleShotWeapon::RebuildDropCurve() {
    if (dropCurveValues.empty()) return;
    dropCurve = {};
    for (int i = 0; i < dropCurveValues.Count(); ++i) {
        // Four values give keys at 0, 0.25, 0.5 and 0.75. The cast avoids integer division, which
        // would put each key at 0.
        dropCurve.AddKey(static_cast<float>(i) / dropCurveValues.Count(), dropCurveValues[i]);
    }
}
