/*
 * Eases the camera towards the target's offset position in LateUpdate, after the Update calls of
 * the frame have moved things, and carries followVelocity over between frames.
 */
#include "effects/camera/camera_follow_smooth.h"

VELTRANE_COMPONENT(CameraFollowSmooth);

void CameraFollowSmooth::Describe(Schema& schema) {
    schema.Field("followTarget", followTarget);
    schema.Field("followOffset", followOffset);
    schema.Field("smoothTime", smoothTime);
}

void CameraFollowSmooth::LateUpdate() {
    if (!followTarget) return;
    Transform& own = GetTransform();
    const Vector3 goal = followTarget->GetPosition() + followOffset;
    own.SetPosition(Vector3::SmoothDamp(own.GetPosition(), goal, followVelocity, smoothTime));
    // Aimed after the move, so the direction fits the new position.
    own.LookAt(followTarget->GetPosition(), Vector3::up);
}
