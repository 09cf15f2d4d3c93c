/*
 * Pushes two bodies in the physics step and draws the same vectors as gizmos. Push and DrawThrust
 * both take their direction from ReadThrust, so line and force agree; the line's length leaves out
 * pushStrength.
 */
#include "effects/debug/thruster_test_rig.h"

#include "platform/graphics/gizmos.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr const char* firstAxis = "Vertical";
constexpr const char* secondAxis = "Horizontal";
constexpr float fullLineLength = 5;

// Right cross up is level, and points forward for an upright body. Its length shrinks with roll: a
// right side tilted 60 degrees from level gives half the thrust, and one pointing straight up
// gives none.
Vector3 ReadThrust(const Rigidbody& body, const char* axis) {
    return Vector3::Cross(body.GetTransform().GetRight(), Vector3::up) * Input::GetAxis(axis);
}

void Push(Rigidbody& body, const char* axis, float strength) {
    // Applied at the transform's position, so it also turns a body whose centre of mass lies off
    // the line of the push.
    body.AddForceAtPosition(ReadThrust(body, axis) * strength, body.GetTransform().GetPosition());
}

void DrawThrust(const Rigidbody& body, const char* axis) {
    Gizmos::DrawRay(body.GetTransform().GetPosition(), ReadThrust(body, axis) * fullLineLength);
}

}  // namespace

VELTRANE_COMPONENT(ThrusterTestRig);

void ThrusterTestRig::Describe(Schema& schema) {
    schema.Field("firstBody", firstBody).Required();
    schema.Field("secondBody", secondBody).Required();
    schema.Field("pushStrength", pushStrength);
}

void ThrusterTestRig::FixedUpdate() {
    Push(*firstBody, firstAxis, pushStrength);
    Push(*secondBody, secondAxis, pushStrength);
}

void ThrusterTestRig::OnDrawGizmos() {
    DrawThrust(*firstBody, firstAxis);
    DrawThrust(*secondBody, secondAxis);
}
