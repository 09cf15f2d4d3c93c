#pragma once

#include "progression/upgrades/level_curves.h"

/// The real-time wait for one kind's next level.
class UpgradeTimer {
public:
    static constexpr const char* noTimeText = "--:--";

    /// With the kind's name.
    Event<const std::string&> OnDone;

    UpgradeTimer() = default;
    UpgradeTimer(std::string kindName, Shared<DurationCurveAsset> durations)
        : kindName(std::move(kindName)), durations(std::move(durations)) {}

    /// "01:02:03", "02:03" or "00:03". Whole days are dropped.
    static std::string FormatTime(float seconds);

    /// `level` is the one before the raise. At the cap the timer is cleared instead.
    void Start(int level, int cap);
    /// True when this completed the timer.
    bool Tick();
    bool FinishNow();
    /// Stops without completing.
    void Clear();

    bool IsRunning() const { return running; }
    /// From a completion until the next start.
    bool IsFinished() const { return finished; }
    void SetFinished(bool value) { finished = value; }

    int GetRemainingSeconds() const { return running ? Mathf::CeilToInt(total - elapsed) : 0; }
    float GetRemainingFraction() const;
    /// In stars.
    int GetFinishNowCost() const;
    std::string GetTimeLeftText() const;

    float GetSpeedFactor() const { return speedFactor; }
    /// Scales the wait. A running one is shortened by this but never lengthened.
    void SetSpeedFactor(float factor);

    void Save() const;
    /// Adds the time since the save, by the device's clock.
    void Load();

private:
    std::string kindName;
    Shared<DurationCurveAsset> durations;
    bool running = false;
    bool finished = false;
    /// A float would round away much of each frame once hours have passed.
    double elapsed = 0;
    double lastRealTime = 0;
    float baseDuration = 0;
    float total = 0;
    float speedFactor = 1;
};
