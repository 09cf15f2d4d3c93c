#pragma once

#include <memory>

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
};

/// The machine's clocks.
class SystemClock : public Clock {
public:
    SystemClock();
    DateTime GetLocalTime() const override;
    DateTime GetUtcTime() const override;
    double GetSecondsSinceStartup() const override;

private:
    double startup;
};

/// Moves only with the frames, so that a run can be repeated. Its local time is UTC until a zone is set.
class SteppedClock : public Clock {
public:
    DateTime GetLocalTime() const override { return GetUtcTime().AddSeconds(utcOffset); }
    DateTime GetUtcTime() const override { return wallAtStartup.AddSeconds(elapsed); }
    double GetSecondsSinceStartup() const override { return elapsed; }
    void OnFrame(double seconds) override { Advance(seconds); }

    /// Time passes without frames, as it does while the game is paused.
    void Advance(double seconds) { elapsed += seconds; }
    /// The user sets the wall clock; the time since start-up is not affected.
    void SetLocalTime(DateTime time) { wallAtStartup = time.AddSeconds(-utcOffset - elapsed); }
    /// The user picks another time zone, or summer time begins or ends: only the local time moves.
    void SetUtcOffset(double seconds) { utcOffset = seconds; }
    double GetUtcOffset() const { return utcOffset; }

private:
    DateTime wallAtStartup{2030, 6, 3, 12};
    double elapsed = 0;
    /// Local time minus UTC, in seconds.
    double utcOffset = 0;
};
