/*
 * Scales design units to pixels once, in the constructor, so Expand, Contains and ToString work on
 * pixel values.
 */
#include "foundation/gestures/gesture_rect.h"

#include "foundation/gestures/gesture_manager.h"

GestureRect::GestureRect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {
    ToPixels();
}

GestureRect GestureRect::FromCenter(float width, float height, float centerX, float centerY) {
    return {centerX - width / 2, centerY - height / 2, width, height};
}

// Multiplies in place, so a second call on the same rectangle would scale it twice.
void GestureRect::ToPixels() {
    const Vector2 scale = GestureManager::GetInstance().pixelScale;
    x *= scale.x;
    y *= scale.y;
    width *= scale.x;
    height *= scale.y;
}

GestureRect GestureRect::Expand(float marginX, float marginY) const {
    // Just the margins go through the constructor's scaling, because this rectangle is in pixels
    // already. At a scale of 2, margins of 40 give x -80 and width 160, so x 100 and width 200
    // become 20 and 360.
    GestureRect grown(-marginX, -marginY, 2 * marginX, 2 * marginY);
    grown.x += x;
    grown.y += y;
    grown.width += width;
    grown.height += height;
    return grown;
}

bool GestureRect::Contains(Vector2 point) const {
    return x <= point.x && point.x <= GetXMax() && y <= point.y && point.y <= GetYMax();
}

std::string GestureRect::ToString() const {
    return Text::Format("x {} to {}, y {} to {}, size {} x {}, centre ({}, {})", x, GetXMax(), y, GetYMax(), width,
                        height, GetCenter().x, GetCenter().y);
}
