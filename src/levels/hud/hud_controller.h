#pragma once

#include "platform/scripting.h"

class PlayerShipBase;

/// The display and the buttons of a running level.
class HudController {
public:
    // Button A fires the beam, B the blast and C raises the shield. A press carries the pointer's id, or -1.
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpAStarted;
    static inline Event<Ref<PlayerShipBase>> OnPowerUpAEnded;
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpBTriggered;
    static inline Event<int, Ref<PlayerShipBase>> OnPowerUpCStarted;
    static inline Event<Ref<PlayerShipBase>> OnPowerUpCEnded;
    static inline Event<bool> OnSlowMotionChanged;
    /// The game is being paused.
    static inline Event<> OnPausePressed;
    /// The end button was pressed after a won or lost level.
    static inline Event<> OnLevelQuit;
};
