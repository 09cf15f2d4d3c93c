#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

/// Sinks an object to the ground along a curve and turns it level, once.
class CurveSettle : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Seconds.
    float duration = 0;
    /// From 0, where it starts, to 1, where it rests.
    AnimationCurve curve;
    /// Also slides it sideways to `targetX`.
    bool overrideX = false;
    float targetX = 0;

    Vector3 startPosition;
    Vector3 endPosition;
    Quaternion startRotation;
    float progress = 0;
};
