#pragma once

#include <string>

#include "platform/input/touch.h"

/// One finger slot. The manager refreshes the same record every frame, so whoever keeps it follows that finger.
struct GestureTouch {
    explicit GestureTouch(int fingerId) : fingerId(fingerId) {}

    /// A cancelled touch counts as ended.
    GestureTouch& UpdateFrom(const Touch& touch);
    Vector2 GetPreviousPosition() const { return position - deltaPosition; }
    std::string ToString() const;

    int fingerId;
    /// In screen pixels.
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Ended;
};
