#pragma once

#include "platform/scripting.h"

/// Takes the server's place, inside this process, while no server address is set. It tells the time and the event
/// window by the device's clock, so that the free reward and events work without a network, and keeps the scores
/// posted to it, with those of the other pilots, to answer the friends' scores and an event's standing. It refuses
/// everything else.
class StandInServer : public Script {
public:
    /// Before anything asks whether the game is online.
    static constexpr int executionOrder = -300;

    /// True while no server address is set, so that whatever only a server keeps, such as a saved game to restore, is
    /// known to be out of reach here rather than for a while.
    static bool IsStandingIn();

protected:
    void Awake() override;
};
