#pragma once

#include "platform/scripting.h"

/// Banks its object into its sideways motion.
class VelocityTilt : public Script {
public:
    void Describe(Schema& schema) override;

    /// Degrees of roll for each unit a second.
    float tiltFactor = 50;
    float maxAngle = 15;

protected:
    void Update() override;

private:
    /// Points against the motion.
    Vector3 smoothedVelocity;
    Vector3 lastPosition;
};
