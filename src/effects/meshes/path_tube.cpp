/*
 * Moves the points of a PathStrip to follow control transforms and wraps the resulting curve in
 * flat rings. Awake sizes the buffers and works out the triangles once; after that, Update moves
 * the curve, samples it into vertices and has the strip apply its own mesh. That last step lays
 * the curve from the strip's children again, so the rings must be filled before it.
 */
#include "effects/meshes/path_tube.h"

#include "effects/meshes/path_strip.h"
#include "levels/level_manager.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(PathTube);

namespace {

/// How far ahead JitterDirection looks along the curve, as a fraction.
constexpr float jitterLookAhead = 0.05f;

}  // namespace

void PathTube::Describe(Schema& schema) {
    schema.Field("radius", radius);
    schema.Field("rings", rings);
    schema.Field("sides", sides);
    schema.Field("radiusCurve", radiusCurve);
    schema.Field("path", path).Required();
    schema.Field("controlPoints", controlPoints);
}

void PathTube::Awake() {
    // FillRings divides by `sides`, so neither count may be 0.
    rings = std::max(rings, 1);
    sides = std::max(sides, 1);
    controlOffsets = List<Vector3>(controlPoints.Count());
    // A ring repeats its first vertex at the end, so that the texture can run from 0 to 1 without
    // a jump back. Ten rings of 4 sides take 55 vertices, of which 50 are written.
    vertexCount = (rings + 1) * (sides + 1);
    vertices = List<Vector3>(vertexCount);
    uvs = List<Vector2>(vertexCount);
    mesh = std::make_shared<Mesh>();
    mesh->SetName("PathTube");
    const auto at = [&](int ring, int side) { return ring * (sides + 1) + side; };
    for (int ring = 0; ring < rings - 1; ++ring) {
        for (int side = 0; side < sides; ++side) {
            triangles.insert(triangles.end(), {at(ring, side), at(ring, side + 1), at(ring + 1, side),
                                               at(ring + 1, side + 1), at(ring + 1, side), at(ring, side + 1)});
        }
    }
}

void PathTube::Start() {
    meshRenderer = GetComponent<MeshRenderer>();
    meshRenderer->SetMesh(mesh);
    // The points must exist before Follow runs, since SetPointPosition ignores an index without a
    // point.
    path->Rebuild();
}

void PathTube::Update() {
    if (!LevelManager::Instance || !LevelManager::Instance->IsLevelRunning()) return;
    Follow();
    FillRings();
    path->ApplyMesh();
}

void PathTube::Follow() {
    const Vector3 origin = GetTransform().GetPosition();
    for (int i = 0; i < controlPoints.Count(); ++i) controlOffsets[i] = controlPoints[i]->GetPosition() - origin;
    // These are offsets from this object, not world positions, which puts the rings in the space
    // that the mesh needs.
    for (int i = 0; i < controlPoints.Count(); ++i) path->SetPointPosition(i, controlOffsets[i]);
    path->RefreshCurve();
}

void PathTube::FillRings() {
    const float ringStep = rings > 1 ? 1 / static_cast<float>(rings - 1) : 0;
    int cursor = 0;
    float fraction = 0;
    for (int ring = 0; ring < rings; ++ring, fraction += ringStep) {
        const Vector3 centre = path->PointAt(fraction);
        const float ringRadius = radiusCurve.Evaluate(fraction) * radius;
        for (int side = 0; side <= sides; ++side, ++cursor) {
            const float share = static_cast<float>(side) / static_cast<float>(sides);
            const float angle = share * 2 * Mathf::Pi;
            vertices[cursor] = centre + Vector3{std::cos(angle) * ringRadius, 0, std::sin(angle) * ringRadius};
            if (uvsPending) uvs[cursor] = {share, fraction};
        }
    }
    mesh->SetVertices(vertices);
    // Texture coordinates and triangles depend only on the counts, so they are uploaded on the
    // first fill alone, after the vertices that the triangles index.
    if (std::exchange(uvsPending, false)) mesh->SetUv(uvs);
    if (std::exchange(trianglesPending, false)) mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
}

// Tilts the curve's direction by 30 to 60 degrees about the z axis, then spins it round the curve.
// The spread of 0.4 turns times 450 is 180 degrees either way, so the spin can land anywhere round
// the curve. Needs t below 1, where the two points still differ.
Vector3 PathTube::JitterDirection(float t) const {
    const Vector3 along = (path->PointAt(t + jitterLookAhead) - path->PointAt(t)).Normalized();
    const Vector3 tilted = Quaternion::AngleAxis(50 + Random::Range(-20.0f, 10.0f), Vector3::forward) * along;
    const float turns = t * 5 + Random::Range(-0.4f, 0.4f);
    return Quaternion::AngleAxis(turns * 450, along) * tilted;
}
