#pragma once

#include "platform/scripting.h"

/// Keeps its object on the main ship.
class FollowShipPosition : public Script {
protected:
    void Update() override;
};
