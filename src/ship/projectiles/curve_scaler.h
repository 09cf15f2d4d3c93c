#pragma once

#include "platform/scripting.h"

/// Scales its object along a curve, once.
class CurveScaler : public Script {
public:
    void Describe(Schema& schema) override;
    void SetScaleFactor(float value) { factor = value; }

protected:
    void Start() override;
    void Update() override;

private:
    AnimationCurve scaleCurve;
    /// Runs through the curve per second.
    float speed = 1;
    float baseSize = 1;
    float factor = 1;
    float time = 0;
};
