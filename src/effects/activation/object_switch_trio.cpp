/*
 * Runs one fixed sequence of activations at start.
 */
#include "effects/activation/object_switch_trio.h"

VELTRANE_COMPONENT(ObjectSwitchTrio);

void ObjectSwitchTrio::Describe(Schema& schema) {
    schema.Field("first", first).Required();
    schema.Field("second", second).Required();
    schema.Field("third", third).Required();
}

void ObjectSwitchTrio::Start() {
    first->SetActive(false);
    second->SetActive(false);
    // The third comes on while the others are off, and goes off after the first is back.
    third->SetActive(true);
    first->SetActive(true);
    second->SetActive(false);
    third->SetActive(false);
}
