#pragma once

#include "platform/scripting.h"

/// Drifts toward a new random point near its parent's origin at random intervals.
class RandomJitter : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PickTarget();
    void ScheduleNextPick();

    /// How far from the parent's origin a point may lie.
    float amplitude = 0;
    /// Seconds.
    float minInterval = 0;
    float maxInterval = 0;
    /// The share of the way to the point covered in each frame.
    float lerpRate = 0;

    Vector3 target;
};
