#pragma once

#include "tween/transitions/scale_transition.h"

/// A ScaleTransition on unscaled time that grows along a curve. It shrinks evenly, and then deactivates its object.
class CurveScaleTransition : public ScaleTransition {
public:
    void Describe(Schema& schema) override;
    bool IsVisible() const override { return state != State::Hidden; }
    void Show(bool show) override;

protected:
    void Update() override;
    void FinishHiding() override;
    float GetTimeStep() const override { return Time::GetUnscaledDeltaTime(); }

private:
    AnimationCurve growthCurve;
};
