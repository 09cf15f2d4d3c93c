#pragma once

#include "platform/scripting.h"

/// Switches three objects in a fixed order when it starts, which leaves the first on and the others off. On the way
/// the third is switched on and off once, and so runs its own enabling and disabling.
class ObjectSwitchTrio : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    Ref<GameObject> first, second, third;
};
