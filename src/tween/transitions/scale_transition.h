#pragma once

#include "tween/transitions/timed_transition.h"

/// Grows its object from 0 to its authored scale, on scaled time. Only an immediate hide deactivates it.
class ScaleTransition : public TimedTransition {
public:
    void Describe(Schema& schema) override;
    /// Not while it shrinks.
    bool IsVisible() const override { return state == State::Showing || state == State::Shown; }
    void SetProgress(float fraction) override;

protected:
    void Awake() override;
    float GetTimeStep() const override { return Time::GetDeltaTime(); }

private:
    Vector3 GetRestScale();

    /// Read on first use, since the object may be hidden before it wakes.
    std::optional<Vector3> restScale;
};
