/*
 * Moves a root by input and lets the rest follow. Update steers first, then eases the body toward
 * a point ahead of the root, then gives the next leg its turn. The follower is moved within Steer,
 * so it chases where the body stood before this frame's move, and rests while input is disabled.
 * Each SmoothDamp has its own velocity field, which must last between frames.
 */
#include "effects/debug/walker_rig.h"

#include "effects/debug/rig_input.h"
#include "effects/motion/leg_step.h"

VELTRANE_COMPONENT(WalkerRig);

namespace {

/// Seconds in which the body catches up with the root.
constexpr float bodySmoothTime = 0.25f;

}  // namespace

void WalkerRig::Describe(Schema& schema) {
    schema.Field("followTarget", followTarget);
    schema.Field("followSmoothTime", followSmoothTime);
    schema.Field("body", body).Required();
    schema.Field("leadFactor", leadFactor);
    schema.Field("moveSpeed", moveSpeed);
    schema.Field("turnSpeed", turnSpeed);
    schema.Field("legs", legs);
    schema.Field("stepInterval", stepInterval);
    schema.Field("stepSpeed", stepSpeed);
    schema.Field("inputEnabled", inputEnabled);
}

void WalkerRig::Awake() {
    for (const Ref<LegStep>& leg : legs) leg->speed = stepSpeed;
}

void WalkerRig::Start() {
    // Without this, the first Update would take the root's distance from the origin for one
    // frame's movement.
    lastPosition = GetTransform().GetPosition();
    if (followTarget) followOffset = followTarget->GetPosition() - GetTransform().GetPosition();
}

void WalkerRig::Update() {
    if (inputEnabled) Steer();

    const Vector3 position = GetTransform().GetPosition();
    // When the root moved 0.1 and leadFactor is 5, the body aims 0.5 past it; when the root rests,
    // the body settles onto it.
    body->SetPosition(Vector3::SmoothDamp(body->GetPosition(), position + (position - lastPosition) * leadFactor,
                                          bodyVelocity, bodySmoothTime));
    lastPosition = position;

    stepTimer += Time::GetDeltaTime() / stepInterval;
    // An empty list has to leave here, before the modulo by its count.
    if (stepTimer < 1 || legs.empty()) return;
    stepTimer = 0;
    // Advanced before use, so three legs step in the order 1, 2, 0.
    legIndex = (legIndex + 1) % legs.Count();
    legs[legIndex]->Step();
}

void WalkerRig::Steer() {
    Transform& own = GetTransform();
    const float seconds = Time::GetDeltaTime();
    own.SetPosition(own.GetPosition() +
                    (own.GetForward() * RigInput::GetForward() + own.GetRight() * RigInput::GetSide()) *
                        (seconds * moveSpeed));
    own.SetLocalEulerAngles(own.GetLocalEulerAngles() + Vector3::up * (RigInput::GetTurn() * seconds * turnSpeed));
    if (followTarget) {
        followTarget->SetPosition(Vector3::SmoothDamp(followTarget->GetPosition(), body->GetPosition() + followOffset,
                                                      followVelocity, followSmoothTime));
    }
}
