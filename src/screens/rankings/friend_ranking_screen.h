#pragma once

#include "platform/scripting.h"

/// Where a run has put the player among friends.
class FriendRankingScreen {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosed;
};
