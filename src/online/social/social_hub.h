#pragma once

#include "foundation/singleton_behaviour.h"

/// The game's one way to the platform's social service.
class SocialHub : public SingletonBehaviour<SocialHub> {
public:
    static inline Event<> OnSignedIn;
};
