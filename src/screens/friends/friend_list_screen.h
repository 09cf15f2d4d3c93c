#pragma once

#include "platform/scripting.h"

/// The list of the player's friends.
class FriendListScreen : public Script {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    static inline Event<> OnGameCenterSignInRequested;
    static inline Event<> OnClosedAfterDelay;
};
