#pragma once

#include "ship/weapons/levelled_weapon_base.h"

struct TwinShotPattern : ScaledShotPattern {
    /// From the weapon to each muzzle.
    float spacing = 0.1f;
    /// Degrees to each side.
    float spreadAngle = 7.5f;

    void Describe(Schema& schema);
};

/// Fires two shots that spread apart.
class TwinShotWeapon : public LevelledWeaponBase {
public:
    void Describe(Schema& schema) override;
    void SetLevel(int upgradeLevel) override;
    int GetTierCount() const override { return tiers.Count(); }
    void Fire() override;

private:
    List<TwinShotPattern> tiers;
    float projectileScale = 1;
    float speed = 1;
    float spacing = 0.1f;
    float spreadAngle = 0;
};
