/*
 * Moves an object at a fading velocity while it eases toward a randomly chosen heading.
 */
#include "effects/motion/drift_and_turn.h"

VELTRANE_COMPONENT(DriftAndTurn);

void DriftAndTurn::Describe(Schema& schema) {
    schema.Field("turnMin", turnMin);
    schema.Field("turnMax", turnMax);
    schema.Field("turnSpeed", turnSpeed);
    schema.Field("driftTime", driftTime);
    schema.Field("driftVelocity", driftVelocity);
}

void DriftAndTurn::Start() {
    float angle = Random::Range(turnMin, turnMax);
    if (Random::Value() > 0.5f) angle = -angle;
    targetRotation = GetTransform().GetLocalRotation() * Quaternion::AngleAxis(angle, Vector3::up);
}

void DriftAndTurn::Update() {
    const float seconds = Time::GetDeltaTime();
    Transform& own = GetTransform();
    // The factor falls from 1 to 0: a quarter of the way through `driftTime` it is 0.75. World
    // space keeps the turn from bending the drift.
    own.Translate(driftVelocity * (Mathf::InverseLerp(driftTime, 0, elapsed) * seconds), Space::World);
    own.SetLocalRotation(Quaternion::Slerp(own.GetLocalRotation(), targetRotation, turnSpeed * seconds));
    elapsed += seconds;
}
