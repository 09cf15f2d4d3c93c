#pragma once

#include "platform/scripting.h"

/// The menu of a paused level.
class PauseScreen {
public:
    /// Play resumes.
    static inline Event<> OnContinue;
    /// The player has agreed to leave the level, and the curtain begins to close.
    static inline Event<> OnLeaveConfirmed;
    /// The player has left the level, and the curtain has covered it.
    static inline Event<> OnLeaveCovered;
};
