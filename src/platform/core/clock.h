#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/core/date_time.h"

/// The back end for time that does not come from counting frames.
class Clock {
public:
    virtual ~Clock() = default;

    /// The clock in use; a SteppedClock until another is installed.
    static Clock& Get();
    static void Install(std::shared_ptr<Clock> clock);

    virtual DateTime GetLocalTime() const = 0;
    virtual DateTime GetUtcTime() const = 0;
    virtual double GetSecondsSinceStartup() const = 0;
    /// The engine calls this at the start of every frame.
    virtual void OnFrame(double /*seconds*/) {}
    /// Seconds that the machine has slept (suspended) and that the clocks do not show yet: until TakeSleep, both stand
    /// where they stood when it fell asleep, so that the game can pause over the sleep as over time in the background.
    virtual double GetSleepNotTaken() const { return 0; }
    /// Lets the clocks show the sleep.
    virtual void TakeSleep() {}
};

/// The machine's clocks. The time since start-up goes on while the game is in the background and, once taken, over
/// the machine's sleep too. The local time follows the machine's present time zone, which the player may change while
/// the game runs, as after a flight.
class SystemClock : public Clock {
public:
    /// In seconds: the wall clock since 1970, the time that the machine has been awake and the time it has slept.
    struct Reading {
        double wall = 0;
        double awake = 0;
        double asleep = 0;
    };

    SystemClock();
    DateTime GetLocalTime() const override;
    DateTime GetUtcTime() const override;
    double GetSecondsSinceStartup() const override;
    double GetSleepNotTaken() const override;
    void TakeSleep() override;

protected:
    /// For tests, which script the machine.
    explicit SystemClock(Reading atStartup);
    virtual Reading Read() const;

private:
    /// The time zone is looked up again at most this often, in seconds awake, since each look reads a file.
    static constexpr double zoneCheckSeconds = 1;

    void CheckZone() const;

    double startup;
    /// The machine's sleep up to which the clocks count, as Reading::asleep.
    double sleepTaken;
    /// As Reading::awake; none before the first local time.
    mutable std::optional<double> zoneCheckedAt;
};

/// Moves only with the frames, so that a run can be repeated. Its local time is UTC until a zone is set.
class SteppedClock : public Clock {
public:
    DateTime GetLocalTime() const override { return GetUtcTime().AddSeconds(utcOffset); }
    DateTime GetUtcTime() const override { return wallAtStartup.AddSeconds(elapsed); }
    double GetSecondsSinceStartup() const override { return elapsed; }
    void OnFrame(double seconds) override { Advance(seconds); }
    double GetSleepNotTaken() const override { return sleepNotTaken; }
    void TakeSleep() override { Advance(std::exchange(sleepNotTaken, 0)); }

    /// Time passes without frames, as it does while the game is paused.
    void Advance(double seconds) { elapsed += seconds; }
    /// The machine sleeps with the game running; the clocks show it once taken.
    void Sleep(double seconds) { sleepNotTaken += seconds; }
    /// The user sets the wall clock; the time since start-up is not affected.
    void SetLocalTime(DateTime time) { wallAtStartup = time.AddSeconds(-utcOffset - elapsed); }
    /// The user picks another time zone, or summer time begins or ends: only the local time moves.
    void SetUtcOffset(double seconds) { utcOffset = seconds; }
    double GetUtcOffset() const { return utcOffset; }

private:
    DateTime wallAtStartup{2030, 6, 3, 12};
    double elapsed = 0;
    double sleepNotTaken = 0;
    /// Local time minus UTC, in seconds.
    double utcOffset = 0;
};
