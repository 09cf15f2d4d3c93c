/*
 * Measures directions between points and converts design units with the manager's scale.
 */
#include "foundation/gestures/gesture_math.h"

#include "foundation/gestures/gesture_manager.h"

float GestureMath::AngleOf(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    const float angle = Vector2::Angle(way, Vector2::right);
    // The angle above is at most 180, so straight down gives 90 and becomes 270.
    return way.y < 0 ? 360 - angle : angle;
}

float GestureMath::ToPixels(float distance) { return distance * GestureManager::GetInstance().averageScale; }
