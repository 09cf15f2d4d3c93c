#pragma once

#include "platform/scripting.h"

/// Everybody's scores in an event.
class EventLeaderboardScreen {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosed;
};
