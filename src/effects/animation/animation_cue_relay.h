#pragma once

#include "platform/scripting.h"

/// Turns the animation events of a cinematic into events for the whole game.
class AnimationCueRelay : public Script {
public:
    /// The cinematic has begun.
    static inline Event<> OnCue1;
    static inline Event<> OnCueEnd;
    static inline Event<> OnCue2;
};
