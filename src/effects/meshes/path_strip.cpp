/*
 * Lays a cubic Hermite curve through the positions of an object's children and builds a flat
 * ribbon of quads along it. Rebuild reads the children into `points` and hands over to
 * RefreshCurve, which measures the stretches, estimates and smooths the tangents and stores a
 * cubic for each stretch. PointAt reads those cubics, so a moved point takes full effect only
 * after RefreshCurve. BuildMesh and OnDrawGizmos begin with Rebuild, which discards what
 * SetPointPosition changed, so a caller that moves points must sample the curve before either
 * runs.
 */
#include "effects/meshes/path_strip.h"

#include "platform/graphics/gizmos.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(PathStrip);

namespace {

Matrix4x4 FromRows(const std::array<std::array<float, 4>, 4>& rows) {
    Matrix4x4 matrix;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) matrix(row, column) = rows[row][column];
    }
    return matrix;
}

const Matrix4x4 hermiteBasis = FromRows({{{2, -2, 1, 1}, {-3, 3, -2, -1}, {0, 0, 1, 0}, {1, 0, 0, 0}}});

/// The transpose of basis × G, where G has the rows from, to and the two tangents, each with w = 0.
Matrix4x4 CubicOf(const Matrix4x4& basis, const std::array<Vector3, 4>& rows) {
    Matrix4x4 geometry;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) geometry(row, column) = column < 3 ? rows[row][column] : 0;
    }
    // The product has the coefficients of s³, s², s and 1 in its rows; transposed, they become
    // columns, which Cubic can multiply by a column of those powers.
    return (basis * geometry).Transposed();
}

Vector3 Cubic(const Matrix4x4& segment, float s) { return (segment * Vector4{s * s * s, s * s, s, 1}).XYZ(); }

/// Coincident children would divide by nothing.
Vector3 Per(Vector3 vector, float distance) { return distance > 0 ? vector / distance : Vector3::zero; }

constexpr float gizmoStep = 0.01f;
constexpr float gizmoPointRadius = 0.25f;

}  // namespace

void PathStrip::Describe(Schema& schema) {
    schema.Field("smoothingPasses", smoothingPasses);
    schema.Field("drawCurve", drawCurve);
    schema.Field("drawPoints", drawPoints);
    schema.Field("gizmoColour", gizmoColour);
    schema.Field("buildOnStart", buildOnStart);
    schema.Field("stripWidth", stripWidth);
    schema.Field("segmentLength", segmentLength);
    schema.Field("uvMode", uvMode);
    schema.Field("uvRect", uvRect);
    schema.Field("uvRectAlternate", uvRectAlternate);
    schema.Field("alternateEvery", alternateEvery);
}

void PathStrip::Start() {
    Rebuild();
    if (buildOnStart) ApplyMesh();
}

void PathStrip::Rebuild() {
    points.clear();
    for (const Ref<Transform>& child : GetTransform().GetChildren()) {
        points.push_back({.position = child->GetPosition()});
    }
    pointCount = points.Count();
    RefreshCurve();
}

// Derives everything but the positions again, in an order that matters: the tangent estimates
// divide by the distances, and the cubics need the final tangents. Fewer than two points get no
// cubics, and PointAt then does not read any.
void PathStrip::RefreshCurve() {
    basis = hermiteBasis;
    length = 0;
    for (int k = 0; k < pointCount; ++k) {
        const bool isLast = k == pointCount - 1;
        points[k].distance = isLast ? 0 : Vector3::Distance(points[k].position, points[k + 1].position);
        points[k].tangent = Vector3::zero;
        length += points[k].distance;
    }
    if (pointCount < 2) return;
    SetTangents();
    for (int pass = 0; pass < smoothingPasses; ++pass) Smooth();
    // Tangents are per unit of length while s runs from 0 to 1 over a whole stretch, hence the
    // factor `distance` on both ends.
    for (int j = 0; j < pointCount - 1; ++j) {
        const PathStripPoint& from = points[j];
        const PathStripPoint& to = points[j + 1];
        // Both tangents are scaled by this stretch's length.
        points[j].segment =
            CubicOf(basis, {from.position, to.position, from.tangent * from.distance, to.tangent * from.distance});
    }
}

// An inner tangent is the unit direction to the next point less the one to the previous, so it
// leans equally to both sides: coming along x and leaving along z gives (0.71, 0, 0.71). With only
// two points the far tangent is still zero, so the start gets 1.5 times the direction and the end,
// worked out from that, 0.75 times.
void PathStrip::SetTangents() {
    for (int k = 1; k < pointCount - 1; ++k) {
        const Vector3 position = points[k].position;
        points[k].tangent =
            ((points[k + 1].position - position).Normalized() - (points[k - 1].position - position).Normalized())
                .Normalized();
    }
    // Each end is estimated from its neighbour's tangent, the start first.
    points.front().tangent = StartEstimate(0);
    points.back().tangent = EndEstimate(pointCount - 1);
}

// Solves for the tangent that gives the stretch after k no bend at k, that is, a second derivative
// of zero there. EndEstimate does the same at the far end of the stretch before k.
Vector3 PathStrip::StartEstimate(int k) const {
    return (Per(points[k + 1].position - points[k].position, points[k].distance) * 3 - points[k + 1].tangent) * 0.5f;
}

Vector3 PathStrip::EndEstimate(int k) const {
    return (Per(points[k].position - points[k - 1].position, points[k - 1].distance) * 3 - points[k - 1].tangent) *
           0.5f;
}

// Weighs the two estimates at an inner point by the opposite stretch, so the shorter one counts
// for more: with 1 before and 3 after, the estimate from before has a weight of 3/4. Results go to
// a separate list so that a pass reads only the tangents of the pass before. Needs at least two
// points.
void PathStrip::Smooth() {
    List<Vector3> smoothed(pointCount);
    smoothed.front() = StartEstimate(0);
    for (int k = 1; k < pointCount - 1; ++k) {
        const float before = points[k - 1].distance, after = points[k].distance;
        smoothed[k] = before + after > 0 ? (EndEstimate(k) * after + StartEstimate(k) * before) / (before + after)
                                         : points[k].tangent;
    }
    smoothed.back() = EndEstimate(pointCount - 1);
    for (int k = 0; k < pointCount; ++k) points[k].tangent = smoothed[k];
}

// Takes the tangents per unit of s, not scaled by any distance, and needs a RefreshCurve
// beforehand to have set `basis`.
Vector3 PathStrip::HermiteAt(Vector3 from, Vector3 to, Vector3 fromTangent, Vector3 toTangent, float s) const {
    return Cubic(CubicOf(basis, {from, to, fromTangent, toTangent}), s);
}

Vector3 PathStrip::PointAt(float t) const {
    if (t >= 1) return points[pointCount - 1].position;
    // A lone child is a curve that stays where it is.
    if (t <= 0 || pointCount < 2) return points[0].position;
    // With stretches of 2 and 6, t = 0.5 lies 4 along: the loop passes the first stretch and s is
    // (4 - 2) / 6, a third of the second. The loop stops at the last stretch even if rounding puts
    // `along` beyond the sum.
    const float along = length * t;
    float passed = 0;
    int segment = 0;
    while (segment < pointCount - 2 && along > passed + points[segment].distance) {
        passed += points[segment].distance;
        ++segment;
    }
    const float distance = points[segment].distance;
    return Cubic(points[segment].segment, distance > 0 ? (along - passed) / distance : 0);
}

void PathStrip::SetPointPosition(int index, Vector3 position) {
    if (points.HasIndex(index)) points[index].position = position;
}

void PathStrip::ApplyMesh() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return Debug::LogWarning("{0} has no MeshRenderer to show its strip", GetGameObject().GetPath());
    renderer->SetMesh(BuildMesh(alternateEvery, stripWidth, segmentLength, uvRect, uvRectAlternate));
}

// The parameters hide the fields of the same names; `uvMode` alone is still read from the
// component.
Shared<Mesh> PathStrip::BuildMesh(int alternateEvery, float stripWidth, float segmentLength, Rect uvRect,
                                  Rect uvRectAlternate) {
    Rebuild();
    if (pointCount < 2) return nullptr;
    // Rounds down, and the segments stretch to fill the curve: a length of 1.05 at 0.1 gives 10
    // segments of 0.105. The cap keeps the conversion to int in range. A count of 0 skips the loop
    // and leaves the mesh empty.
    const int count = segmentLength > 0 ? static_cast<int>(std::min(length / segmentLength, 1e6f)) : 0;
    const float step = 1 / static_cast<float>(count);
    const Vector3 origin = GetTransform().GetPosition();
    const std::array<Vector3, 2> section{Vector3{-stripWidth / 2, 0, 0}, Vector3{stripWidth / 2, 0, 0}};

    List<Vector3> vertices(4 * count);
    List<Vector2> uvs(4 * count);
    List<Vector2> uvs2(4 * count);
    List<int> triangles;
    Vector3 previous = PointAt(0) - origin;
    float t = step;
    for (int j = 0; j < count; ++j) {
        const float reached = std::min(t, 1.0f);
        const Vector3 centre = PointAt(reached) - origin;
        const Vector3 direction = centre - previous;
        float angle = Vector3::Angle(direction, Vector3::forward);
        // Angle has no sign, so the cross product supplies it: a direction toward negative x turns
        // the other way.
        if (Vector3::Cross(direction, Vector3::forward).y > 0) angle = -angle;
        const Quaternion turn = Quaternion::AngleAxis(angle, Vector3::up);
        const int first = 4 * j;
        for (int side = 0; side < 2; ++side) {
            // A segment starts on a copy of the last one's far edge, so the ribbon has no gaps at
            // bends, yet each segment has its own four vertices and can show a whole tile.
            vertices[first + side] = j == 0 ? previous + turn * section[side] : vertices[first + side - 2];
            vertices[first + 2 + side] = centre + turn * section[side];
        }

        const float low = step * static_cast<float>(j), high = step * static_cast<float>(j + 1);
        const std::array<Vector2, 4> along{Vector2{0, low}, {1, low}, {0, high}, {1, high}};
        // With `alternateEvery` at 3, segments 0, 3 and 6 take the alternate tile. The test for 0
        // must come first, as it guards the remainder.
        const Rect& tile = alternateEvery != 0 && j % alternateEvery == 0 ? uvRectAlternate : uvRect;
        const std::array<Vector2, 4> tiled{tile.GetMin(), Vector2{tile.GetMax().x, tile.y},
                                           Vector2{tile.x, tile.GetMax().y}, tile.GetMax()};
        for (int corner = 0; corner < 4; ++corner) {
            uvs[first + corner] = uvMode == UvMode::Tiles ? tiled[corner] : along[corner];
            uvs2[first + corner] = along[corner];
        }
        triangles.insert(triangles.end(), {first, first + 3, first + 1, first + 2, first + 3, first});
        previous = centre;
        t = step + reached;
    }

    // One mesh is kept and refilled, so a later build also changes what earlier callers hold.
    // Clearing it first keeps old triangles from pointing past a shorter vertex list.
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->SetName("PathStrip");
    }
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
    mesh->SetUv2(uvs2);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

void PathStrip::OnDrawGizmos() {
    Rebuild();
    if (pointCount < 2) return;
    Gizmos::color = gizmoColour;
    if (drawCurve) {
        Vector3 from = PointAt(0);
        // A first tiny step shows where the curve leaves its first point.
        for (float t = 0.0001f; t < 1; t += gizmoStep) {
            const Vector3 to = PointAt(t);
            Gizmos::DrawLine(from, to);
            from = to;
        }
        // The steps end short of 1, so this line closes the gap to the last point.
        Gizmos::DrawLine(from, PointAt(1));
    }
    if (drawPoints) {
        for (const Ref<Transform>& child : GetTransform().GetChildren()) {
            Gizmos::DrawWireSphere(child->GetPosition(), gizmoPointRadius);
        }
    }
}
