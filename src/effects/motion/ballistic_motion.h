#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

/// Throws its object forward under a constant acceleration, turning it along a curve toward a rotation.
class BallisticMotion : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Along the object's forward at the start, in units a second.
    float speed = 5;
    /// In the world, units a second squared.
    Vector3 acceleration{0, -9.8f, 0};
    Quaternion targetRotation;
    /// Seconds until the curve's time reaches 1; it goes on beyond.
    float duration = 1;
    /// From the share of the duration to the share of the turn.
    AnimationCurve rotationCurve = AnimationCurve::Linear(0, 0, 1, 1);

    Vector3 velocity;
    Quaternion startRotation;
    float progress = 0;
};
