#pragma once

#include "platform/scripting.h"

/// Swaps one object for another for a player who owns the gate item.
class ItemGatedSwitch : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Ref<GameObject> shownObject;
    Ref<GameObject> removedObject;
};
