#pragma once

#include "platform/scripting.h"

/// Four tuning values that a scene's look may be given. Nothing in the game reads them yet.
class SceneLookSettings : public Script {
public:
    void Describe(Schema& schema) override;

    float settingA = 1;
    float settingB = 0.5f;
    float settingC = 0.25f;
    float settingD = 0.1f;
};
