#pragma once

#include "platform/scripting.h"

/// The stage map, and the hub that the rest of the menu talks through.
class UiManager : public Script {
public:
    /// The player starts a level, whose number is already stored.
    static inline Event<> OnStartPressed;
    /// The map is about to rebuild its view of the levels.
    static inline Event<UiManager&> OnViewRefreshing;
    static inline Event<UiManager&> OnViewRefreshed;
};
