#pragma once

#include <optional>

#include "platform/math/geometry.h"

/// A sphere or a turned box in world space.
struct Shape {
    struct Hit {
        float distance;
        Vector3 normal;
    };

    Vector3 center;
    /// A sphere has its radius on every axis.
    Vector3 halfSize;
    Quaternion rotation;
    bool isBox = false;

    Bounds GetBounds() const;
    float GetVolume() const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
    /// A ray that starts inside misses.
    std::optional<Hit> Raycast(const Ray& ray) const;
};
