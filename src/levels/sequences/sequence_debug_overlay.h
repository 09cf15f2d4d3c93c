#pragma once

#include "platform/scripting.h"

/// A developer's panel that plays any of the level's cutscenes. The space key holds the game in slow motion.
class SequenceDebugOverlay : public Script {
public:
    void OnGUI() override;

protected:
    void Update() override;
};
