#pragma once

#include "foundation/singleton_behaviour.h"
#include "progression/player_progress.h"
#include "progression/upgrades/upgrade_timer_slot.h"

/// The real-time waits between buying an upgrade and having it. It survives scene loads.
/// Kinds go by PrefKeys::UpgradeName; a name without a slot is ignored and reads as an idle timer.
class UpgradeTimers : public SingletonBehaviour<UpgradeTimers> {
public:
    // The kind has its new level.
    static inline Event<> OnUpgrade0Done, OnUpgrade1Done, OnUpgrade2Done, OnUpgrade3Done;
    static inline Event<> OnUpgrade4Done, OnUpgrade5Done, OnUpgrade6Done, OnUpgrade7Done;
    static Event<>& GetDoneEvent(UpgradeKind kind);

    static bool AnyUpgradeBelowCap();
    /// Clears the shop's marks on new levels.
    static void ClearCompletionFlags();

    void Describe(Schema& schema) override;

    /// `level` is the one before the raise.
    void StartUpgrade(std::string_view kindName, int level, int cap);
    void FinishTimerNow(std::string_view kindName);
    void CancelTimer(std::string_view kindName);
    void ResetAllTimers();

    bool IsTimerRunning(std::string_view kindName) const { return GetTimer(kindName).IsRunning(); }
    bool IsTimerFinished(std::string_view kindName) const { return GetTimer(kindName).IsFinished(); }
    void SetTimerFinished(std::string_view kindName, bool finished);
    float GetRemainingFraction(std::string_view kindName) const { return GetTimer(kindName).GetRemainingFraction(); }
    float GetRemainingSeconds(std::string_view kindName) const { return GetTimer(kindName).GetRemainingSeconds(); }
    int GetFinishNowCost(std::string_view kindName) const { return GetTimer(kindName).GetFinishNowCost(); }
    std::string GetTimeLeftText(std::string_view kindName) const { return GetTimer(kindName).GetTimeLeftText(); }
    /// Until the next completion; 0 when no timer runs.
    int GetMinRemainingSeconds() const;

    bool AnyAffordableUpgrade() const;
    /// Counts only what was not yet affordable at the last visit to the shop.
    bool HasAffordableUpgrade() const;
    bool CanAffordKind(UpgradeKind kind, int level) const;
    bool CanAffordFirstKind(int level, int stars) const { return GetSlot(UpgradeKind::U0).CanAfford(level, stars); }
    /// The very first upgrade costs all the player has, if that is more than its price.
    int GetDisplayPrice(UpgradeKind kind, int level) const;

    /// Whether the shop is showing the timers. They tick every frame either way, on the map and in the menus.
    void SetRunning(bool run);
    bool IsRunning() const { return isShown; }
    /// Completes the waits that are over, except from the press of Play until the level is over: the ship takes its
    /// weapons and power-ups from the levels it has when its stage loads. The time goes on counting meanwhile.
    void TickAll();
    void SaveAll() const;
    void LoadAll();
    void ApplySpeedFactor();

protected:
    void Awake() override;
    void Start() override;
    void Update() override { TickAll(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

private:
    static void CompleteUpgrade(UpgradeKind kind);
    void Subscribe();
    const UpgradeTimerSlot& GetSlot(UpgradeKind kind) const;
    const UpgradeTimer& GetTimer(std::string_view kindName) const;
    /// Changes the timer, if there is one, and saves it.
    void Edit(std::string_view kindName, const std::function<void(UpgradeTimer&)>& change);
    bool CanAffordNextLevel(const UpgradeTimerSlot& slot) const;

    List<UpgradeTimerSlot> slots;
    bool isShown = false;
    bool isFlightAhead = false;
};
