#pragma once

#include "platform/scripting.h"

/// Merges the saved values that the game's server holds for this device.
class ServerSaveSync {
public:
    /// With the preference key of an item's count that a merge has raised.
    static inline Event<const std::string&> OnItemValueRaised;
    /// With the preference key of a card's pieces that a merge has raised.
    static inline Event<const std::string&> OnSlotValueRaised;
};
