/*
 * Registers the reveal rig and makes both its references required schema fields.
 */
#include "progression/cards/card_reveal_rig.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(CardRevealRig);

void CardRevealRig::Describe(Schema& schema) {
    schema.Field("camera", camera).Required();
    schema.Field("model", model).Required();
}
