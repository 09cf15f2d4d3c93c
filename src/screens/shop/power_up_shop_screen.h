#pragma once

#include "platform/scripting.h"

/// Sells power-ups before a level.
class PowerUpShopScreen {
public:
    static inline Event<> OnOpened;
    /// Play is to begin.
    static inline Event<> OnDone;
};
