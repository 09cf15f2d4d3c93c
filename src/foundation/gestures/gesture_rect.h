#pragma once

#include <string>

#include "platform/math/vector.h"

/// An area of the screen. It is made from design units and holds pixels, from the bottom left.
struct GestureRect {
    GestureRect(float x, float y, float width, float height);
    static GestureRect FromCenter(float width, float height, float centerX, float centerY);

    /// Grown on every side, by margins in design units.
    GestureRect Expand(float marginX, float marginY) const;
    float GetXMax() const { return x + width; }
    float GetYMax() const { return y + height; }
    Vector2 GetCenter() const { return {x + width / 2, y + height / 2}; }
    /// The edges count as inside.
    bool Contains(Vector2 point) const;
    std::string ToString() const;

    float x, y, width, height;

private:
    void ToPixels();
};
