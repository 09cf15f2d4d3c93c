#pragma once

#include "platform/scripting.h"

/// Bridges the menu and a level.
class LoadingScreen : public Script {
public:
    static inline Event<> OnLevelLoadStarted;
};
