/*
 * Blends an object's local position and rotation from where they stood at the start to a height of
 * 0 and no rotation, then disables itself.
 */
#include "effects/motion/curve_settle.h"

VELTRANE_COMPONENT(CurveSettle);

void CurveSettle::Describe(Schema& schema) {
    schema.Field("duration", duration);
    schema.Field("curve", curve);
    schema.Field("overrideX", overrideX);
    schema.Field("targetX", targetX);
}

void CurveSettle::Start() {
    const Transform& own = GetTransform();
    startPosition = own.GetLocalPosition();
    endPosition = {overrideX ? targetX : startPosition.x, 0, startPosition.z};
    startRotation = own.GetLocalRotation();
}

void CurveSettle::Update() {
    progress += Time::GetDeltaTime() / duration;
    const float blend = curve.Evaluate(progress);
    Transform& own = GetTransform();
    own.SetLocalPosition(Vector3::Lerp(startPosition, endPosition, blend));
    own.SetLocalRotation(Quaternion::Lerp(startRotation, Quaternion::identity, blend));
    // Comes after the pose is set, so the frame that reaches 1 still applies its blend.
    if (progress >= 1) SetEnabled(false);
}
