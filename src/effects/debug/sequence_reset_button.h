#pragma once

#include "platform/scripting.h"

/// A debug button at the bottom left of the screen that forgets which cutscenes the player has seen.
class SequenceResetButton : public Script {
public:
    void OnGUI() override;
};
