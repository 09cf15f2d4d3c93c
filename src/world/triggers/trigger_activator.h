#pragma once

#include "platform/scripting.h"

/// Switches objects on, once, when a collider with the activator tag enters its trigger.
class TriggerActivator : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("revealedObjects", revealedObjects); }
    void OnTriggerEnter(Collider& other) override;

private:
    List<Ref<GameObject>> revealedObjects;
};
