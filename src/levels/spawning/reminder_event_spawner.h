#pragma once

#include "platform/scripting.h"

/// Places its prefab at one of its children, when the reminder that brought the player back promised it in this level.
class ReminderEventSpawner : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("prefab", prefab).Required(); }
    void OnDrawGizmos() override;

protected:
    void Start() override;

private:
    Ref<GameObject> prefab;
};
