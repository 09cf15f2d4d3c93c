/*
 * Takes from a camera the matrices and flags that drawing and sorting use, and bounds boxes on the
 * screen by interval arithmetic on matrix rows.
 */
#include "platform/desktop/gl/view.h"

#include "platform/graphics/camera.h"

namespace {

/// The least and the greatest value that one row of a matrix gives over a box.
std::pair<float, float> RangeOf(Vector4 row, const Bounds& bounds) {
    // With row (2, -1, 0, 3), centre (1, 1, 0) and extents of 1, middle is 4 and reach 3, giving 1
    // to 7.
    const float middle = Vector3::Dot(row.XYZ(), bounds.center) + row.w;
    const float reach = Vector3::Dot({std::abs(row.x), std::abs(row.y), std::abs(row.z)}, bounds.extents);
    return {middle - reach, middle + reach};
}

}  // namespace

View::View(const Camera& camera)
    : worldToView(camera.GetWorldToCameraMatrix()),
      worldToClip(camera.GetWorldToClipMatrix()),
      position(worldToView.Inverse().columns[3].XYZ()),
      isOrthographic(camera.orthographic) {
    const TransparencySortMode mode = camera.transparencySortMode;
    sortsAlongView =
        mode == TransparencySortMode::Default ? isOrthographic : mode == TransparencySortMode::Orthographic;

    // An ordinary view matrix mirrors once.
    const Matrix4x4 projection = camera.GetProjectionMatrix();
    // A negative determinant of the projection's x and y part; one such flip cancels the view's
    // own.
    const bool flipsPicture = projection(0, 0) * projection(1, 1) < projection(0, 1) * projection(1, 0);
    isMirrored = Mirrors(worldToView) == flipsPicture;
}

float View::DistanceTo(Vector3 point) const {
    const Vector3 seen = worldToView.MultiplyPoint3x4(point);
    // The squared distance orders points as the distance would, without a root.
    return sortsAlongView ? -seen.z : Vector3::Dot(seen, seen);
}

Rect View::Project(const Bounds& bounds) const {
    const auto [nearest, furthest] = RangeOf(worldToClip.GetRow(3), bounds);
    // A box reaching w = 0 or behind has no bounded projection, so it gets the whole viewport; the
    // negation catches NaN too.
    if (!(nearest > 0)) return {0, 0, 1, 1};
    Vector2 spans[2];
    for (const int axis : {0, 1}) {
        const auto [low, high] = RangeOf(worldToClip.GetRow(axis), bounds);
        // Each bound takes the w that pushes it outwards: with w from 2 to 4, a low of -2 gives 0,
        // a low of 1 gives 0.625.
        spans[axis] = Vector2{low / (low < 0 ? nearest : furthest) + 1, high / (high > 0 ? nearest : furthest) + 1} / 2;
    }
    return {spans[0].x, spans[1].x, spans[0].y - spans[0].x, spans[1].y - spans[1].x};
}

bool Mirrors(const Matrix4x4& matrix) {
    const auto& columns = matrix.columns;
    return Vector3::Dot(columns[0].XYZ(), Vector3::Cross(columns[1].XYZ(), columns[2].XYZ())) < 0;
}
