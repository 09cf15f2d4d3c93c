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
    void OnEnable() override;
    void Update() override;

private:
    /// Points against the motion.
    Vector3 smoothedVelocity;
    /// None until the first step after waking, so that where the object was placed counts as no motion.
    std::optional<Vector3> lastPosition;
};
