/*
 * Blends a launch pattern from the weapon's tiers and sends off missiles at an angle to the aim.
 * SetLevel prepares the pattern; the base Update asks CanFire and then calls Fire, which launches
 * one missile on alternating sides or a pair. FireAt passes the blended flight values on to each
 * missile.
 */
#include "ship/weapons/homing_launcher.h"

#include "levels/level_manager.h"
#include "progression/cards/card_manager.h"
#include "ship/projectiles/homing_projectiles.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(HomingLauncher);

namespace {
constexpr int topLevel = 20;
constexpr int doubleShotAbove = 30;
}  // namespace

void HomingLaunchPattern::Describe(Schema& schema) {
    ShotPattern::Describe(schema);
    schema.Field("minSpeed", minSpeed);
    schema.Field("maxSpeed", maxSpeed);
    schema.Field("turnRamp", turnRamp);
    schema.Field("maxTurn", maxTurn);
    schema.Field("launchAngle", launchAngle);
    schema.Field("altPrefab", altPrefab);
}

void HomingLauncher::Describe(Schema& schema) {
    LevelledWeaponBase::Describe(schema);
    schema.Field("tiers", tiers);
}

void HomingLauncher::SetLevel(int upgradeLevel) {
    if (tiers.empty()) return;
    ApplyTiers(tiers, upgradeLevel, topLevel);
    if (CardManager::GetInstance().HasAltProjectiles()) SetPrefab(tiers[at.displayTier].altPrefab);
    // Tests the level as passed in, not the tier position, which is limited by topLevel. Level 30
    // still fires singly, 31 in pairs.
    doubleShot = upgradeLevel > doubleShotAbove;
    // Keeps the volley's total: a damage of 20 becomes two missiles of 10.
    if (doubleShot) pattern.damage /= 2;
    launch.minSpeed = Blend(tiers, &HomingLaunchPattern::minSpeed);
    launch.maxSpeed = Blend(tiers, &HomingLaunchPattern::maxSpeed);
    launch.turnRamp = Blend(tiers, &HomingLaunchPattern::turnRamp);
    launch.maxTurn = Blend(tiers, &HomingLaunchPattern::maxTurn);
    // Not blended, so the angle jumps when a new tier begins.
    launch.launchAngle = tiers[at.tier].launchAngle;
    fireInterval = pattern.interval;
}

bool HomingLauncher::CanFire() const {
    return std::ranges::any_of(LevelManager::GetActiveEnemies(),
                               [](const Ref<UnitBase>& unit) { return unit && HomingProjectile::CanTarget(*unit); });
}

void HomingLauncher::Fire() {
    LevelledWeaponBase::Fire();
    if (doubleShot) {
        FireAt(-launch.launchAngle);
        FireAt(launch.launchAngle);
    } else {
        FireAt(alternateSide ? -launch.launchAngle : launch.launchAngle);
        alternateSide = !alternateSide;
    }
}

void HomingLauncher::FireAt(float angle) {
    // The aim is applied first and the side angle then turns it about the vertical axis.
    const Vector3 direction = Quaternion::Euler(0, angle, 0) * GetAim(GetTransform().GetRotation()) * Vector3::forward;
    const Ref missile =
        FireProjectile(GetTransform().GetPosition(), direction * launch.minSpeed).As<SteeringProjectile>();
    // Null when nothing was spawned or the prefab is not a steering shot; such a shot keeps its
    // own flight values.
    if (missile) missile->TakeFlightFrom(launch);
}
