#pragma once

#include "platform/math/vector.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when the finger landed.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the previous frame.
    Vector2 deltaPosition;
    float deltaTime = 0;
    /// 2 for the second of two quick taps on one spot, and so on.
    int tapCount = 1;
    float pressure = 0;
    float maximumPossiblePressure = 1;

    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};
