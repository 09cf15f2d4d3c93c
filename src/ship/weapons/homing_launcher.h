#pragma once

#include "ship/weapons/levelled_weapon_base.h"

struct HomingLaunchPattern : ShotPattern {
    float minSpeed = 0;
    float maxSpeed = 0;
    float turnRamp = 2;
    float maxTurn = 9;
    /// Degrees to the side at which a missile leaves.
    float launchAngle = 45;
    /// Fired instead while the active card asks for the alternate projectiles.
    Ref<ProjectileBase> altPrefab;

    void Describe(Schema& schema);
};

/// Fires homing missiles to the right and left in turn, while there is something to home in on.
class HomingLauncher : public LevelledWeaponBase {
public:
    void Describe(Schema& schema) override;
    /// A level above 30 fires to both sides at once, at half the damage.
    void SetLevel(int upgradeLevel) override;
    int GetTierCount() const override { return tiers.Count(); }
    bool CanFire() const override;
    void Fire() override;

private:
    void FireAt(float angle);

    List<HomingLaunchPattern> tiers;
    HomingLaunchPattern launch;
    /// The next single missile leaves to the left.
    bool alternateSide = false;
    bool doubleShot = false;
};
