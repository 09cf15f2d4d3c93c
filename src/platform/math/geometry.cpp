/*
 * Tests boxes and planes against points, rays and each other. A box is a centre and half its size,
 * so the box tests compare an offset between centres with a reach on each axis.
 */
#include "platform/math/geometry.h"

namespace {

Vector3 Abs(Vector3 vector) { return Vector3::Max(vector, -vector); }

bool IsWithin(Vector3 offset, Vector3 reach) {
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y && std::abs(offset.z) <= reach.z;
}

// Scales w along with the normal, so that distances keep their unit: (0, 2, 0, 6) becomes the
// normal (0, 1, 0) and the distance 3.
Plane ToPlane(Vector4 equation) {
    const float length = equation.XYZ().Magnitude();
    return length > 0 ? Plane(equation.XYZ() / length, equation.w / length) : Plane(Vector3::zero, 0.0f);
}

}  // namespace

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = -Vector3::Dot(ray.direction, normal);
    if (approach == 0) return std::nullopt;
    // Both signs flip for a ray from behind, so a plane is hit from either side.
    const float along = GetDistanceToPoint(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const { return IsWithin(point - center, extents); }

bool Bounds::Intersects(const Bounds& other) const { return IsWithin(other.center - center, extents + other.extents); }

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds(point, Vector3::zero)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(GetMin(), other.GetMin()), Vector3::Max(GetMax(), other.GetMax()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 size;
    // Absolute values add up the reach of all three edges: a unit cube turned by 45 degrees about
    // one axis measures 1.41 along the other two.
    for (int axis = 0; axis < 3; ++axis) size += Abs(matrix.columns[axis].XYZ() * (2 * extents[axis]));
    return {matrix.MultiplyPoint3x4(center), size};
}

Frustum GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToClip) {
    // The transposed columns are the matrix's rows. Each plane is one side of -w <= x, y, z <= w.
    const auto [x, y, z, w] = worldToClip.Transposed().columns;
    return {ToPlane(w + x), ToPlane(w - x), ToPlane(w + y), ToPlane(w - y), ToPlane(w + z), ToPlane(w - z)};
}

bool GeometryUtility::TestPlanesAABB(const Frustum& planes, const Bounds& bounds) {
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        return plane.GetDistanceToPoint(bounds.center) < -Vector3::Dot(Abs(plane.normal), bounds.extents);
    });
}
