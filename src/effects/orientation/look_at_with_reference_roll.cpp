/*
 * Aims at the target each frame, with an up direction worked out from the heading before the turn.
 */
#include "effects/orientation/look_at_with_reference_roll.h"

VELTRANE_COMPONENT(LookAtWithReferenceRoll);

void LookAtWithReferenceRoll::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("reference", reference).Required();
}

void LookAtWithReferenceRoll::Update() {
    Transform& own = GetTransform();
    // Forward (0, 0, 1) and right (1, 0, 0) give up (0, 1, 0).
    own.LookAt(target->GetPosition(), Vector3::Cross(own.GetForward(), reference->GetRight()));
}
