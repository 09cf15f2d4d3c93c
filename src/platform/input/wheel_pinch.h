#pragma once

#include "platform/input/touch_tracker.h"

/// Plays the mouse wheel as two fingers that pinch around the pointer. They stay far above and below the screen:
/// a pinch only measures their middle and their spread, and there they press no control by accident.
class WheelPinch {
public:
    static bool Owns(const TouchTracker& tracker, const Touch& touch);

    /// Ignored while another finger is down.
    void Turn(TouchTracker& tracker, Vector2 pointer, float notches);
    /// Moves the fingers for one frame, and lifts them once the wheel has rested.
    void Update(TouchTracker& tracker);

private:
    Vector2 GetFingerOffset() const;

    Vector2 centre;
    /// Relative to the distance at which the fingers landed.
    float spread = 1;
    float targetSpread = 1;
    int restingFrames = 0;
};
