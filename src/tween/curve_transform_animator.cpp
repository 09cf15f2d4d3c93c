/*
 * Advances a clock each frame, samples the curve at that time and writes the sample into one
 * component of the local pose.
 */
#include "tween/curve_transform_animator.h"

VELTRANE_COMPONENT(CurveTransformAnimator);

void CurveTransformAnimator::Describe(Schema& schema) {
    schema.Field("target", target);
    schema.Field("curve", curve).Required();
    schema.Field("speed", speed);
    schema.Field("time", time);
}

void CurveTransformAnimator::Update() {
    if (curve.IsEmpty()) return SetEnabled(false);
    time += Time::GetDeltaTime() * speed;
    Apply(curve.Evaluate(time));
    // The pose is written before this test, so the frame that passes the end still applies its
    // sample. Curves with another wrap mode run on.
    if (curve.postWrapMode != WrapMode::Once || time < curve.GetEndTime()) return;
    Debug::Log("{0} has reached the end of its curve", GetPath());
    SetEnabled(false);
}

void CurveTransformAnimator::Apply(float value) {
    const auto withValue = [&](Vector3 vector) {
        // Targets stand in X, Y, Z triples, so the remainder is the axis: EulerZ is 5, and 5 % 3
        // gives 2. Reordering the enum would break this.
        vector[static_cast<int>(target) % 3] = value;
        return vector;
    };
    Transform& pose = GetTransform();
    switch (target) {
        case Target::PositionX:
        case Target::PositionY:
        case Target::PositionZ: return pose.SetLocalPosition(withValue(pose.GetLocalPosition()));
        case Target::EulerX:
        case Target::EulerY:
        case Target::EulerZ: return pose.SetLocalEulerAngles(withValue(pose.GetLocalEulerAngles()));
        case Target::ScaleX:
        case Target::ScaleY:
        case Target::ScaleZ: return pose.SetLocalScale(withValue(pose.GetLocalScale()));
        case Target::UniformScale: return pose.SetLocalScale(Vector3::one * value);
    }
}
