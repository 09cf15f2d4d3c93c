/*
 * Swaps the starting world rotation for identity, having saved it first for RestoreRotation.
 */
#include "effects/orientation/rotation_reset.h"

VELTRANE_COMPONENT(RotationReset);

void RotationReset::Describe(Schema& schema) { schema.Method("RestoreRotation", &RotationReset::RestoreRotation); }

void RotationReset::Start() {
    savedRotation = GetTransform().GetRotation();
    GetTransform().SetRotation(Quaternion::identity);
}
