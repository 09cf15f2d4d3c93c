#pragma once

#include "platform/scripting.h"

/// The list of the player's friends.
class FriendListScreen : public Script {
public:
    static inline Event<> OnGameCenterSignInRequested;
};
