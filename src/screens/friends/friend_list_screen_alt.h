#pragma once

#include "platform/scripting.h"

/// The list of the player's friends, for events.
class FriendListScreenAlt {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    static inline Event<> OnClosedAfterDelay;
};
