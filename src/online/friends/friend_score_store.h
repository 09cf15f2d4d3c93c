#pragma once

#include "foundation/singleton_behaviour.h"

/// The friends' score board.
class FriendScoreStore : public SingletonBehaviour<FriendScoreStore> {
public:
    static inline Event<> OnFriendsRanked;
};
