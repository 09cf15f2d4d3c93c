/*
 * Turns the keys into forces on the body that Start finds. Lift and movement push along the
 * world's axes, while the turn is about the body's own up. Thrusts are multiplied by the frame's
 * seconds, so their sum over a second does not depend on the frame rate.
 */
#include "effects/debug/rigidbody_test_controller.h"

#include "effects/debug/rig_input.h"
#include "platform/graphics/gizmos.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

VELTRANE_COMPONENT(RigidbodyTestController);

void RigidbodyTestController::Describe(Schema& schema) {
    schema.Field("liftThrust", liftThrust);
    schema.Field("turnTorque", turnTorque);
    schema.Field("moveThrust", moveThrust);
}

void RigidbodyTestController::Start() {
    body = GetComponent<Rigidbody>();
    // Low down, so that the body hangs upright under its lift.
    body->centerOfMass = {0, -1, 0};
}

void RigidbodyTestController::Update() {
    const float seconds = Time::GetDeltaTime();
    if (Input::GetKey(KeyCode::Space)) body->AddForce(Vector3::up * (liftThrust * seconds));
    body->AddTorque(GetTransform().GetUp() * (RigInput::GetTurn() * turnTorque * seconds));
    body->AddForce((Vector3::forward * RigInput::GetForward() + Vector3::right * RigInput::GetSide()) *
                   (moveThrust * seconds));
}

void RigidbodyTestController::OnDrawGizmos() {
    // Gizmos can be drawn before Start has found the body.
    if (body) Gizmos::DrawWireSphere(body->GetWorldCenterOfMass(), 1);
}
