#pragma once

#include "tween/transitions/timed_transition.h"

/// Grows its object from nothing to the scale that it woke with, on scaled time, and deactivates it once it has shrunk.
class ScaleTransition : public TimedTransition {
public:
    void Describe(Schema& schema) override;
    void SetProgress(float fraction) override;

protected:
    void Awake() override;
    float GetTimeStep() const override { return Time::GetDeltaTime(); }
    void FinishHiding() override;

private:
    Vector3 GetRestScale();

    /// Read on first use, since the object may be hidden before it wakes.
    std::optional<Vector3> restScale;
};
