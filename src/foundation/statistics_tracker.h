#pragma once

#include <span>

#include "foundation/singleton_behaviour.h"

/// Keeps the lifetime totals, counts the runs of each level, and reports a player's first steps to analytics.
class StatisticsTracker : public SingletonBehaviour<StatisticsTracker> {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Seconds in the foreground, over all sessions.
    static float GetPlayTime();
    static int GetCoinTotal() { return coinTotal; }
    /// Ignored until the prologue has been finished.
    static void SetCoinTotal(int coins);
    /// How many units of energy have been spent.
    static int GetEventCounter();
    /// Also zeroes the coin total.
    static void ResetPlayTime();
    static void SaveTotals();
    /// Records that the player has come out of a first level.
    static void MarkOnce();
    static void LogAll();
    /// The names of the firsts that are reported once each, which the save keeps as flags.
    static std::span<const char* const> GetMilestones();

    /// Runs won at the selected level and difficulty.
    static int GetLevelCounterS1();
    static void SetLevelCounterS1(int runs);
    /// Runs lost at the selected level and difficulty.
    static int GetLevelCounterS2();
    static void SetLevelCounterS2(int runs);

    // The moments that are tracked.
    void OnPrologueStarted();
    void OnPrologueFinished();
    void OnCloudEnabled();
    void OnRunWon();
    void OnRunLost();
    void OnShopPressed();
    void OnDrawerPressed();
    void OnEnergyAdPressed();
    void OnEnergySpent(int unitsLeft);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline float savedPlayTime = 0;
    /// The real time up to which savedPlayTime counts.
    static inline double timeMark = 0;
    static inline int coinTotal = 0;
    static inline bool isInBackground = false;
};
