/*
 * Flips its object's active state and books the next flip each time, so the chain keeps itself
 * going.
 */
#include "effects/activation/random_toggle.h"

VELTRANE_COMPONENT(RandomToggle);

void RandomToggle::Describe(Schema& schema) {
    schema.Field("minDelay", minDelay);
    schema.Field("maxDelay", maxDelay);
    schema.Method("Toggle", &RandomToggle::Toggle);
}

void RandomToggle::Toggle() {
    GetGameObject().SetActive(!GetGameObject().IsActiveSelf());
    ScheduleToggle();
}
