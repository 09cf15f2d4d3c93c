#pragma once

#include "platform/scripting.h"

class UnitBase;

/// Lets an animation event end a unit's path.
class PathFinishRelay : public Script {
public:
    void Describe(Schema& schema) override;
    void FinishPath();

private:
    Ref<UnitBase> unit;
};
