/*
 * Turns each of two transforms toward the other every frame, and neither while one is unset.
 */
#include "effects/orientation/mutual_look_at.h"

VELTRANE_COMPONENT(MutualLookAt);

void MutualLookAt::Describe(Schema& schema) {
    schema.Field("first", first);
    schema.Field("second", second);
}

void MutualLookAt::Update() {
    if (!first || !second) return;
    first->LookAt(second->GetPosition());
    second->LookAt(first->GetPosition());
}
