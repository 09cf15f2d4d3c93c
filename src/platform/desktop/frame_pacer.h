#pragma once

/// Decides when the game steps, so that it does 60 times a second whatever the display's rate. Times are in seconds.
class FramePacer {
public:
    /// After a longer stall the game slows down instead of jumping ahead.
    static constexpr int maxStepsAtOnce = 4;

    explicit FramePacer(double now) : nextStep(now) {}

    /// How many steps to run before the next picture is shown; 0 when it is too early.
    int TakeDueSteps(double now);
    double GetSecondsUntilDue(double now) const { return nextStep - now; }

private:
    double nextStep;
};
