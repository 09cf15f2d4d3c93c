#pragma once

#include "progression/upgrades/level_curves.h"

/// The prices of one shop panel. Its object is named for the upgrade kind.
class UpgradePriceTable : public Script {
public:
    void Describe(Schema& schema) override;

    int GetBaseValue() const { return curve->GetBaseValue(); }
    /// For an owned level; halved while on sale.
    int GetValue(int level) const;
    /// What GetValue gives when the kind is not on sale, for the struck price beside a halved one.
    int GetRegularValue(int level) const;
    void SetOverride(int level, int value) { overrides[level] = value; }
    bool IsOnSale() const;

private:
    /// The same file that UpgradeTimers reads, so that badges and panels agree.
    Shared<LevelCurveAsset> curve;
    /// Without it there is one anchor for each level.
    bool interpolate = true;

    std::map<int, int> overrides;
};
