#pragma once

#include "platform/scripting.h"

class PathUnit;

/// Switches an object on, once, when a path unit that is marked for it arrives.
class PathUnitActivator : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;

private:
    void HandleUnitAppeared(PathUnit& unit);

    Ref<Transform> target;
};
