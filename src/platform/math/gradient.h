#pragma once

#include "platform/core/list.h"
#include "platform/math/color.h"

/// Colours along 0..1, blended linearly. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    /// Sorted by time.
    List<Key> keys;
};
