#pragma once

#include "platform/scripting.h"

/// Destroys the air and ground units that enter it.
class KillZone : public Script {
public:
    void OnTriggerEnter(Collider& other) override;
};
