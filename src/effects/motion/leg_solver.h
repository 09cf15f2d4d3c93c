#pragma once

#include "platform/scripting.h"

/// Bends a two-bone leg so that its end reaches the foot: the hip turns to face away from the foot, and the upper and
/// lower bones bend about their x axes. A foot out of reach leaves the leg as it was. The upper bone runs along its own
/// -z and the lower along its own +z, since the knee's angle is the one between the two: 180 degrees is a straight leg.
class LegSolver : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    void MeasureBones();

    /// The foot.
    Ref<Transform> target;
    Ref<Transform> hip;
    Ref<Transform> upperBone;
    Ref<Transform> lowerBone;
    float upperLength = 0;
    float lowerLength = 0;
    /// The lengths grow with the object's own x scale.
    bool scaleWithObject = false;
    bool active = false;

    float effectiveUpper = 0;
    float effectiveLower = 0;
};
