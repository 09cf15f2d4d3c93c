/*
 * Advances the clocks by one frame, then lets fixed time catch up with scaled time step by step.
 */
#include "platform/core/time.h"

#include "platform/core/clock.h"

double Time::GetPreciseRealtimeSinceStartup() { return Clock::Get().GetSecondsSinceStartup(); }

void Time::BeginFrame(double seconds) {
    constexpr float smoothing = 0.2f;

    Clock::Get().OnFrame(seconds);
    ++frameCount;
    unscaledTime += seconds;
    time += seconds * GetTimeScale();
    unscaledDeltaTime = static_cast<float>(seconds);
    deltaTime = static_cast<float>(seconds * GetTimeScale());
    smoothDeltaTime += (deltaTime - smoothDeltaTime) * smoothing;
}

bool Time::NextFixedStep() {
    // Call this until it returns false: that last call clears inFixedStep, so GetDeltaTime gives
    // the frame's length again.
    inFixedStep = fixedTime + fixedDeltaTime <= time;
    if (inFixedStep) fixedTime += fixedDeltaTime;
    return inFixedStep;
}
