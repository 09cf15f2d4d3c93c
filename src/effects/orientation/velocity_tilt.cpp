#include "effects/orientation/velocity_tilt.h"

VELTRANE_COMPONENT(VelocityTilt);

void VelocityTilt::Describe(Schema& schema) {
    schema.Field("tiltFactor", tiltFactor);
    schema.Field("maxAngle", maxAngle);
}

void VelocityTilt::OnEnable() {
    // A model that is spawned, or taken from a pool, far from where it last was must not bank at the jump.
    smoothedVelocity = {};
    lastPosition.reset();
}

void VelocityTilt::Update() {
    constexpr float shortestStep = 0.001f;
    const float step = Time::GetDeltaTime();
    if (step <= shortestStep) return;
    const Vector3 position = GetTransform().GetPosition();
    smoothedVelocity = Vector3::Lerp(smoothedVelocity, (lastPosition.value_or(position) - position) / step, step);
    lastPosition = position;
    const float angle = Mathf::Clamp(smoothedVelocity.x * tiltFactor, -maxAngle, maxAngle);
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::forward));
}
