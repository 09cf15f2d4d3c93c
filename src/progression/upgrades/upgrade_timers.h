#pragma once

#include "foundation/singleton_behaviour.h"
#include "progression/player_progress.h"

/// The real-time waits between buying an upgrade and having it.
class UpgradeTimers : public SingletonBehaviour<UpgradeTimers> {
public:
    static bool AnyUpgradeBelowCap() {
        return std::ranges::any_of(allUpgradeKinds, [](UpgradeKind kind) {
            return PlayerProgress::GetUpgradeLevel(kind) < GetUpgradeCap(kind);
        });
    }
};
