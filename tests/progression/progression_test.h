#pragma once

#include "foundation/game_state.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/prefs_store.h"
#include "progression/clock_cases.h"
#include "progression/energy_timer.h"
#include "progression/reward_manager.h"
#include "progression/upgrades/upgrade_timers.h"
#include "support/menu_test.h"
#include "ui/ui_manager.h"

/// The game's real progression managers, for a player who is past the first upgrade.
class ProgressionTest : public MenuTest {
protected:
    ProgressionTest() {
        PlayerProgress::SetStartedFlag(true);
        PlayerProgress::SetPhase(PlayerProgress::phaseRegular);
        Spawn("prefab: managers/application");
        Spawn("prefab: managers/game");
        Spawn("prefab: managers/item_store");
        Launch();
    }

    static UpgradeTimers& Timers() { return UpgradeTimers::GetInstance(); }
    static EnergyTimer& Energy() { return EnergyTimer::GetInstance(); }
    static RewardManager& Rewards() { return RewardManager::GetInstance(); }

    /// While away, the player may also set the device's clock by `clockShift` seconds, and move its time zone, which
    /// leaves UTC alone, by `zoneShift`.
    void PauseFor(double seconds, double clockShift = 0, double zoneShift = 0) {
        Engine::SetPaused(true);
        PassTime(seconds, clockShift, zoneShift);
        Engine::SetPaused(false);
    }

    /// Replaces the managers, so that only what they saved is left.
    void RestartAfter(double seconds, double clockShift = 0, double zoneShift = 0) {
        Engine::SetPaused(true);
        DestroyImmediate(Timers().GetGameObject());
        PassTime(seconds, clockShift, zoneShift);
        Engine::SetPaused(false);
        Launch();
    }

private:
    void PassTime(double seconds, double clockShift, double zoneShift) {
        clock->Advance(seconds);
        clock->SetLocalTime(DateTime::Now().AddSeconds(clockShift));
        clock->SetUtcOffset(clock->GetUtcOffset() + zoneShift);
    }

    void Launch() {
        Spawn("prefab: managers/progression");
        EXPECT_TRUE(RunUntil([] { return Rewards().HasServerTime(); }));
    }
};
