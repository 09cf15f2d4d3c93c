#pragma once

#include "platform/scripting.h"

/// The list of the player's friends.
class FriendListScreen : public Script {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    /// Its Game Center button was pressed, after the button asked the board to sign in.
    static inline Event<> OnSignInPressed;
    static inline Event<> OnClosedAfterDelay;
};
