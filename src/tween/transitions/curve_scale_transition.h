#pragma once

#include "tween/transitions/scale_transition.h"

/// A ScaleTransition on unscaled time that grows along a curve. It shrinks evenly.
class CurveScaleTransition : public ScaleTransition {
public:
    void Describe(Schema& schema) override;
    void Show(bool show) override;

protected:
    void Update() override;
    float GetTimeStep() const override { return Time::GetUnscaledDeltaTime(); }

private:
    AnimationCurve growthCurve;
};
