#pragma once

#include "platform/scripting.h"

/// Folds saved values that arrive from the cloud into the device's, without ever losing progress.
class CloudSaveSync {
public:
    /// With the preference key of an item's count that a merge has raised.
    static inline Event<const std::string&> OnItemValueRaised;
    /// With the preference key of a card's pieces that a merge has raised.
    static inline Event<const std::string&> OnSlotValueRaised;
};
