/*
 * Tests spheres and turned boxes in world space for overlap and ray hits, and gives their bounds
 * and volume. The public methods choose a helper by `isBox`. Box tests either project onto lines,
 * through GetAxes and GetReach, or turn the other party into the box's own space, where its faces
 * lie square to the axes. Touching counts as overlap, and a ray that starts inside misses.
 */
#include "platform/physics/shape.h"

namespace {

using Axes = std::array<Vector3, 3>;

Axes GetAxes(const Shape& box) {
    return {box.rotation * Vector3::right, box.rotation * Vector3::up, box.rotation * Vector3::forward};
}

/// Half the length of a box's shadow on a line, times the length of `line`.
float GetReach(const Axes& axes, Vector3 halfSize, Vector3 line) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) reach += std::abs(Vector3::Dot(axes[i], line)) * halfSize[i];
    return reach;
}

bool BoxMeetsSphere(const Shape& box, const Shape& sphere) {
    const Vector3 local = Quaternion::Inverse(box.rotation) * (sphere.center - box.center);
    // The point of the box closest to the sphere's centre. A centre inside the box is its own
    // nearest point, so the distance is zero and they meet.
    const Vector3 nearest = Vector3::Max(-box.halfSize, Vector3::Min(box.halfSize, local));
    return (local - nearest).SqrMagnitude() <= Mathf::Square(sphere.halfSize.x);
}

/// Two boxes are apart exactly when their shadows are, on an edge of either or on a line square to an edge of each.
bool BoxMeetsBox(const Shape& a, const Shape& b) {
    const Axes axesA = GetAxes(a), axesB = GetAxes(b);
    const auto separates = [&](Vector3 line) {
        // Parallel edges give a line that is only rounding error.
        if (line.SqrMagnitude() < 1e-8f) return false;
        // Left multiplied by the length of `line`, as GetReach is too, so the lines need not be
        // normalized.
        const float gap = std::abs(Vector3::Dot(b.center - a.center, line));
        return gap > GetReach(axesA, a.halfSize, line) + GetReach(axesB, b.halfSize, line);
    };
    // The six face directions come first, being cheaper than the nine cross products; one line
    // with a gap settles it.
    if (std::ranges::any_of(axesA, separates) || std::ranges::any_of(axesB, separates)) return false;
    for (Vector3 edgeA : axesA) {
        for (Vector3 edgeB : axesB) {
            if (separates(Vector3::Cross(edgeA, edgeB))) return false;
        }
    }
    return true;
}

std::optional<Shape::Hit> CastAtSphere(const Shape& sphere, const Ray& ray) {
    const float closest = Vector3::Dot(sphere.center - ray.origin, ray.direction);
    // The square of half the ray's path through the sphere. With radius 5, a centre 10 ahead and a
    // ray passing 3 beside it, this is 25 - 9 = 16, so the hit is at 10 - 4 = 6. The ray's
    // direction must have unit length.
    const float depthSquared =
        Mathf::Square(sphere.halfSize.x) - (ray.GetPoint(closest) - sphere.center).SqrMagnitude();
    if (depthSquared < 0) return std::nullopt;
    const float distance = closest - std::sqrt(depthSquared);
    // Negative when the ray starts inside or the sphere lies behind it; written this way round,
    // NaN misses too.
    if (!(distance >= 0)) return std::nullopt;
    return Shape::Hit{distance, (ray.GetPoint(distance) - sphere.center).Normalized()};
}

std::optional<Shape::Hit> CastAtBox(const Shape& box, const Ray& ray) {
    const Quaternion toLocal = Quaternion::Inverse(box.rotation);
    const Vector3 origin = toLocal * (ray.origin - box.center), direction = toLocal * ray.direction;
    // The ray is inside the box while it is between both faces on all three axes: from the last
    // entry to the first exit.
    float entry = -Mathf::Infinity, exit = Mathf::Infinity;
    Vector3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray that runs along a pair of faces never crosses them: it misses when it starts
        // outside them, else this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        const float side = Mathf::Sign(direction[axis]);
        // From -5 towards +x with a half size of 1, the near face is at 4 and the far one at 6,
        // and the normal points to -x.
        const float nearFace = (-side * box.halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (side * box.halfSize[axis] - origin[axis]) / direction[axis]);
        if (nearFace > entry) {
            entry = nearFace;
            normal = Vector3::zero;
            normal[axis] = -side;
        }
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    return Shape::Hit{entry, box.rotation * normal};
}

}  // namespace

Bounds Shape::GetBounds() const {
    if (!isBox) return {center, halfSize * 2};
    const Axes axes = GetAxes(*this);
    // A box's reach along each world axis gives the tightest upright bounds. A square with half
    // sizes of 1, turned by 45 degrees, reaches about 1.41.
    const Vector3 reach{GetReach(axes, halfSize, Vector3::right), GetReach(axes, halfSize, Vector3::up),
                        GetReach(axes, halfSize, Vector3::forward)};
    return {center, reach * 2};
}

// Half sizes multiply to an eighth of a box's volume, and to the cubed radius for a sphere.
float Shape::GetVolume() const { return halfSize.x * halfSize.y * halfSize.z * (isBox ? 8 : 4 * Mathf::Pi / 3); }

bool Shape::Overlaps(const Shape& other) const {
    if (isBox) return other.isBox ? BoxMeetsBox(*this, other) : BoxMeetsSphere(*this, other);
    if (other.isBox) return BoxMeetsSphere(other, *this);
    return (center - other.center).SqrMagnitude() <= Mathf::Square(halfSize.x + other.halfSize.x);
}

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray) const {
    return isBox ? CastAtBox(*this, ray) : CastAtSphere(*this, ray);
}
