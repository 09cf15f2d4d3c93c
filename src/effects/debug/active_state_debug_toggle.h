#pragma once

#include "platform/scripting.h"

/// A developer's button that switches an object on and off.
class ActiveStateDebugToggle : public Script {
public:
    void Describe(Schema& schema) override;
    void OnGUI() override;

private:
    Ref<GameObject> target;
};
