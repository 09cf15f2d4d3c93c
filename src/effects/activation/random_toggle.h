#pragma once

#include "platform/scripting.h"

/// Switches its own object on and off at random intervals.
class RandomToggle : public Script {
public:
    void Describe(Schema& schema) override;
    void Toggle();

protected:
    void Start() override { ScheduleToggle(); }

private:
    void ScheduleToggle() { Invoke(&RandomToggle::Toggle, Random::Range(minDelay, maxDelay)); }

    // Seconds.
    float minDelay = 0.5f;
    float maxDelay = 2;
};
