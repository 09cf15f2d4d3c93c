#pragma once

#include "foundation/pref_keys.h"
#include "progression/upgrades/upgrade_kind.h"
#include "progression/upgrades/upgrade_timer.h"

/// What one kind of upgrade costs and how long it takes, with its timer.
struct UpgradeTimerSlot {
    void Describe(Schema& schema);

    std::string GetKindName() const { return PrefKeys::UpgradeName(static_cast<int>(kind)); }
    /// For badges and reminders. What is charged is UpgradeShopPanel::GetPrice, which treats a sale differently.
    int GetPrice(int level) const;
    bool CanAfford(int level, int stars) const { return !timer.IsRunning() && stars >= GetPrice(level); }

    UpgradeKind kind = UpgradeKind::U0;
    Shared<LevelCurveAsset> prices;
    Shared<DurationCurveAsset> durations;
    UpgradeTimer timer;
};
