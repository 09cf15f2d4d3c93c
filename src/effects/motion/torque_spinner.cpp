/*
 * Adds torque every frame until the timer disables the component, which ends the pushing but does
 * not brake the body.
 */
#include "effects/motion/torque_spinner.h"

#include "platform/physics/rigidbody.h"

VELTRANE_COMPONENT(TorqueSpinner);

void TorqueSpinner::Describe(Schema& schema) {
    schema.Field("torque", torque);
    schema.Field("duration", duration);
}

void TorqueSpinner::Start() {
    body = GetComponent<Rigidbody>();
    if (duration > 0) Invoke(&TorqueSpinner::StopSpinning, duration);
}

void TorqueSpinner::Update() {
    // The up axis is read each frame, so the twist follows the object as it tilts.
    if (body) body->AddTorque(GetTransform().GetUp() * (torque * Time::GetDeltaTime()));
}
