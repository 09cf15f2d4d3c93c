#pragma once

#include "foundation/prefs_store.h"
#include "foundation/singleton_behaviour.h"

/// The player's energy: starting a level costs a unit, winning gives it back, and the rest refills in real time, also
/// while the game is closed. It survives scene loads.
class EnergyTimer : public SingletonBehaviour<EnergyTimer> {
public:
    // Both carry the count afterwards.
    /// Raised for a change that was refused too.
    static inline Event<int> OnCountChanged;
    static inline Event<int> OnUnitSpent;

    void Describe(Schema& schema) override;

    int GetCount() const { return count; }
    bool HasEnergy() const { return count > 0; }
    /// The server's limit may be as high as an int goes, with the bonus on top.
    int GetCapacity() const { return PrefsStore::AddToCount(capacity, bonusCapacity); }
    bool IsFull() const { return count == GetCapacity(); }
    /// "5/20": a count of units out of the capacity, written alike wherever the energy is shown.
    std::string FormatCount(int shown) const;
    /// The server has set a limit, under which the count can only go down.
    bool IsCountLocked() const { return limited; }
    void SetCount(int value);
    void SpendOne();
    /// Completes the unit that is refilling.
    void SkipToNext();
    void RefillFull();
    /// Fills the counter even while it is locked.
    void RefillAndSave();

    float GetSecondsToNext() const;
    int GetSecondsToFull() const;
    float GetProgress01() const;
    /// The stars that it costs to skip a wait, here and in the upgrade shop.
    int GetPriceOfSeconds(float seconds) const { return Mathf::CeilToInt(pricePerMinute * seconds / 60); }
    int GetRefillCost() const { return GetPriceOfSeconds(GetSecondsToNext()); }

    /// Seconds for one unit, which grow with the ship's upgrades.
    int ComputeInterval() const;
    /// The seconds that one level of an upgrade adds.
    int GetLevelAmount(int level) const;
    void SetIntervalFactor(float factor);
    void RefreshIntervalFactor();
    void RefreshBonusCapacity();

    /// Whether it ticks every frame. Time that passes while it is stopped counts at the next tick.
    bool IsRunning() const { return IsEnabled(); }
    void SetRunning(bool run);
    /// Gives the count.
    int Tick();
    void Restore();
    void ApplyLimitSetting();

    /// Asks the server for a friend's gift of energy, when little is left.
    void RequestGifts();
    void OnGiftsReply(const List<std::string>& gifts);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

private:
    void Subscribe();
    void OnLevelStarting();
    /// The level's scene could not be built, so the unit that its start spent bought no flight.
    void OnStartFailed();
    void OnRunEnded();
    void OnLevelWon();
    /// An item or a merged save changed the bonus capacity, which the displays of the count must hear of.
    void OnCapacityChanged();
    void RestartInterval();
    void AddTimeSinceMark();
    void SaveProgress() const;
    int GetSavedCount() const;

    int capacity = 20;
    /// A unit was spent on a start whose flight has yet to begin.
    bool isStartUnflown = false;
    int baseInterval = 600;
    int intervalCap = 120;
    int pricePerMinute = 10;
    int levelZeroAmount = 600;
    /// The first is for level 1, and there is one more every GameConfig::levelsPerStep levels.
    List<int> levelAmounts{0};

    bool limited = false;
    int bonusCapacity = 0;
    int count = 20;
    float elapsed = 0;
    /// The real time up to which `elapsed` counts while the timer is stopped.
    double realtimeMark = 0;
    /// At 0 the next tick gives a unit.
    float interval = 0;
    float intervalFactor = 1;
    /// The menu asked it to run, which waits while the counter is full.
    bool runRequested = false;
};
