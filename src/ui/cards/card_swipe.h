#pragma once

#include <optional>

#include "platform/scripting.h"

/// Follows one finger across a card and tells a quick sideways swipe from a tap.
struct CardSwipe {
    static constexpr int noPointer = -1;

    bool IsTracking() const { return pointer != noPointer; }
    void Begin(int touchedPointer, Vector3 position);
    void Drop() { pointer = noPointer; }
    /// For the finger being followed: the travel as a share of the screen's width when it was a swipe, else nothing.
    /// The outer optional is empty for any other finger.
    std::optional<std::optional<float>> End(int liftedPointer, float minDistance, float maxSeconds);

private:
    int pointer = noPointer;
    Vector3 start;
    double startTime = 0;
};
