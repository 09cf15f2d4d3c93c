/*
 * Fires two projectiles side by side, each turned to its own side. SetLevel stores the values for
 * the current upgrade level, and Fire combines them with the weapon's rotation at each volley. The
 * power level plays no part in the interval set here.
 */
#include "ship/weapons/twin_shot_weapon.h"

#include "ship/projectiles/projectile_base.h"

VELTRANE_COMPONENT(TwinShotWeapon);

namespace {
constexpr int topLevel = 30;
}

void TwinShotPattern::Describe(Schema& schema) {
    ScaledShotPattern::Describe(schema);
    schema.Field("spacing", spacing);
    schema.Field("spreadAngle", spreadAngle);
}

void TwinShotWeapon::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("tiers", tiers);
}

void TwinShotWeapon::SetLevel(int upgradeLevel) {
    if (tiers.empty()) return;
    ApplyTiers(tiers, upgradeLevel, topLevel);
    projectileScale = GetShotScale(tiers[at.displayTier]);
    speed = Blend(tiers, &TwinShotPattern::speed);
    spacing = Blend(tiers, &TwinShotPattern::spacing);
    spreadAngle = Blend(tiers, &TwinShotPattern::spreadAngle);
    fireInterval = pattern.interval;
}

void TwinShotWeapon::Fire() {
    LevelledWeaponBase::Fire();
    const Quaternion aim = GetAim(GetTransform().GetRotation());
    for (const float side : {1.0f, -1.0f}) {
        // A spacing of 0.1 puts the muzzles 0.2 apart, measured across the aim and not across the
        // world.
        const Vector3 muzzle = GetTransform().GetPosition() + aim * Vector3::right * (side * spacing);
        // The aim counts twice, so a turned weapon fires at double its angle.
        const Vector3 direction = aim * Quaternion::Euler(0, side * spreadAngle, 0) * aim * Vector3::forward;
        // At a yaw of 10 degrees and a spread of 7.5 the shots leave at 27.5 and 12.5.
        ScaleShot(FireProjectile(muzzle, direction * speed), projectileScale);
    }
}
