#pragma once

#include <array>
#include <optional>

#include "platform/math/matrix4x4.h"

/// `x` and `y` are the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 GetMin() const { return {x, y}; }
    constexpr Vector2 GetMax() const { return {x + width, y + height}; }
    constexpr Vector2 GetCenter() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points where Dot(normal, point) + distance is 0.
struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : Plane(normal, -Vector3::Dot(normal.Normalized(), point)) {}

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// The distance along the ray; nothing when it runs parallel or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    Vector3 GetSize() const { return extents * 2; }
    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after it has been transformed.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

/// Left, right, bottom, top, near and far, with normals that point inward.
using Frustum = std::array<Plane, 6>;

class Camera;

namespace GeometryUtility {

Frustum CalculateFrustumPlanes(const Matrix4x4& worldToClip);
Frustum CalculateFrustumPlanes(const Camera& camera);
/// False only when the box lies wholly outside one of the planes.
bool TestPlanesAABB(const Frustum& planes, const Bounds& bounds);

}  // namespace GeometryUtility
