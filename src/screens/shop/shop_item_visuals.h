#pragma once

#include "platform/scripting.h"

/// Guides the player through the first upgrade.
class ShopItemVisuals {
public:
    /// The guide has ended, and regular play begins.
    static inline Event<> OnChanged;
};
