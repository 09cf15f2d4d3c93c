#pragma once

#include "platform/scripting.h"

/// Drives one number of its object's local pose from a curve over scaled time. It disables itself at the end of a
/// curve that plays once.
class CurveTransformAnimator : public Script {
public:
    enum class Target { PositionX, PositionY, PositionZ, EulerX, EulerY, EulerZ, ScaleX, ScaleY, ScaleZ, UniformScale };

    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    void Apply(float value);

    Target target = Target::PositionX;
    AnimationCurve curve;
    float speed = 0;
    /// On the curve. Enabling the component does not reset it.
    float time = 0;
};
