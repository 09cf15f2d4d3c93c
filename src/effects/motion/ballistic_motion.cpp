/*
 * Moves an object by a velocity that gathers acceleration, and turns it from its starting rotation
 * by a curve over time.
 */
#include "effects/motion/ballistic_motion.h"

VELTRANE_COMPONENT(BallisticMotion);

void BallisticMotion::Describe(Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("acceleration", acceleration);
    schema.Field("targetRotation", targetRotation);
    schema.Field("duration", duration);
    schema.Field("rotationCurve", rotationCurve);
}

void BallisticMotion::Start() {
    velocity = GetTransform().GetForward() * speed;
    startRotation = GetTransform().GetRotation();
}

void BallisticMotion::Update() {
    const float seconds = Time::GetDeltaTime();
    progress += seconds / duration;
    // Velocity changes before the position does, so at 0.1 seconds a frame the default
    // acceleration already lowers the first step by 0.098.
    velocity += acceleration * seconds;
    GetTransform().SetPosition(GetTransform().GetPosition() + velocity * seconds);
    GetTransform().SetRotation(Quaternion::Lerp(startRotation, targetRotation, rotationCurve.Evaluate(progress)));
}
