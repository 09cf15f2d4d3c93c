#pragma once

#include "platform/scripting.h"

/// Trails after a target at an offset, easing in, and keeps looking at it.
class CameraFollowSmooth : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void LateUpdate() override;

private:
    Ref<Transform> followTarget;
    /// From the target, in world space.
    Vector3 followOffset;
    /// Seconds to close most of the gap; 0 keeps up at once.
    float smoothTime = 0;

    Vector3 followVelocity;
};
