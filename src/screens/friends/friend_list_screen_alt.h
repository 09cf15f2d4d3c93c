#pragma once

#include "platform/scripting.h"

/// The list of the player's friends, for events.
class FriendListScreenAlt {
public:
    /// It has closed behind the curtain.
    static inline Event<> OnClosedByBack;
    static inline Event<> OnClosedAfterDelay;
    /// A friend's row was tapped: the id and the name.
    static inline Event<const std::string&, const std::string&> OnFriendTapped;
    /// It has closed behind the curtain after such a tap.
    static inline Event<> OnFriendCardsRequested;
};
