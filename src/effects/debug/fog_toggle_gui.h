#pragma once

#include "platform/scripting.h"

/// A developer's switch for the scene's fog, in the bottom right corner.
class FogToggleGui : public Script {
public:
    void Describe(Schema& /*schema*/) override {}
    void OnGUI() override;
};
