#pragma once

#include "platform/scripting.h"

/// Pins its object to a point of the world, however its parent moves.
class WorldPositionLock : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;

private:
    Vector3 point;
};
