#pragma once

#include "platform/scripting.h"

/// Jumps its object to random places around where it started, up and sideways in the world, at random intervals.
class PositionJitter : public Script {
public:
    void Describe(Schema& schema) override;
    void Jump();

protected:
    void Start() override;

private:
    void ScheduleJump() { Invoke(&PositionJitter::Jump, Random::Range(minDelay, maxDelay)); }

    float minDelay = 0.05f;
    float maxDelay = 0.2f;
    /// The farthest jump on each axis.
    float amplitude = 0.1f;

    Vector3 basePosition;
};
