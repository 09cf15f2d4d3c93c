#pragma once

#include "platform/scripting.h"

/// Lets a wreck coast to a stop while it slews round a little.
class DriftAndTurn : public Script {
public:
    void Describe(Schema& schema) override;

    /// Falls to nothing over `driftTime`.
    Vector3 driftVelocity;

protected:
    void Start() override;
    void Update() override;

private:
    // Degrees, to either side.
    float turnMin = 5;
    float turnMax = 15;
    float turnSpeed = 2;
    float driftTime = 1;

    float elapsed = 0;
    Quaternion targetRotation;
};
