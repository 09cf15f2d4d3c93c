#pragma once

#include "ship/weapons/levelled_weapon_base.h"

struct SingleShotPattern : ScaledShotPattern {};

/// Fires one shot at a time, faster with each power level.
class SingleShotWeapon : public LevelledWeaponBase {
public:
    void Describe(Schema& schema) override;
    void SetLevel(int upgradeLevel) override;
    int GetTierCount() const override { return tiers.Count(); }
    void Fire() override;
    /// A developer command: spreads `dropCurveValues` evenly over the drop curve.
    void RebuildDropCurve();

protected:
    void OnLevelChanged() override;
    void UpdateDropChance() override { ApplyDropCurve(dropCurve, dropCurveSteps); }

private:
    List<SingleShotPattern> tiers;
    AnimationCurve dropCurve;
    List<float> dropCurveValues;
    int dropCurveSteps = 10;
    float projectileScale = 1;
    float speed = 1;
};
