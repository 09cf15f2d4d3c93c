#pragma once

#include "platform/scripting.h"

/// Rolls into sideways movement, like an aircraft banking. The roll follows each frame's movement, so it is stronger
/// at a lower frame rate.
class BankingTilt : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// Degrees of roll for each unit moved to the left in a frame.
    float tiltFactor = 0;
    /// The share of the way to the wanted roll covered in each frame.
    float lerpRate = 0;

    Vector3 lastPosition;
};
