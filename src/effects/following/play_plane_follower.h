#pragma once

#include "platform/scripting.h"

/// Stands on the play plane where the camera sees another object, which is how shots can hit what is on the ground.
class PlayPlaneFollower : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool IsNearCamera() const;
    float GetYaw() const;

    /// Unset, an object with a collider follows itself, and one without does nothing.
    Ref<Transform> followedObject;
    bool copyYaw = false;
    /// How much each Euler angle of the followed object adds to the yaw.
    Vector3 yawWeights;
    /// The scale gained for each unit of the followed object's height.
    float heightScale = 0;
};
