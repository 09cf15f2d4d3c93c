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

/// Moves only with the frames, so that a run can be repeated. Its local time is UTC.
class SteppedClock : public Clock {
public:
    DateTime GetLocalTime() const override { return wallAtStartup.AddSeconds(elapsed); }
    DateTime GetUtcTime() const override { return GetLocalTime(); }
    double GetSecondsSinceStartup() const override { return elapsed; }
    void OnFrame(double seconds) override { Advance(seconds); }

    /// Time passes without frames, as it does while the game is paused.
    void Advance(double seconds) { elapsed += seconds; }
    /// The user sets the wall clock; the time since start-up is not affected.
    void SetLocalTime(DateTime time) { wallAtStartup = time.AddSeconds(-elapsed); }

private:
    DateTime wallAtStartup{2030, 6, 3, 12};
    double elapsed = 0;
};
