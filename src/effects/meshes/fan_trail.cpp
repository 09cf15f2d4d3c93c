/*
 * Start builds colours and triangles once for a fixed number of points. Update then rewrites only
 * the vertices from the history and lets Shift drop the oldest position at each interval.
 */
#include "effects/meshes/fan_trail.h"

#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(FanTrail);

void FanTrail::Describe(Schema& schema) {
    schema.Field("space", space).Required();
    schema.Field("target", target).Required();
    schema.Field("meshRenderer", meshRenderer).Required();
    schema.Field("shiftInterval", shiftInterval);
    schema.Field("pointCount", pointCount);
    schema.Method("ResetHistory", &FanTrail::ResetHistory);
}

void FanTrail::Start() {
    // At least one point keeps the division by `count` valid and gives Shift something to pop.
    pointCount = std::max(pointCount, 1);
    mesh = std::make_shared<Mesh>();
    mesh->SetName("FanTrail");
    // The centre is white but clear, so the fan fades toward it as well as along the sweep.
    List<Color> colors{{1, 1, 1, 0}};
    List<int> triangles;
    const float count = static_cast<float>(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        // With 8 points the newest is an eighth of the way to clear and the oldest is fully clear.
        colors.push_back(Color::Lerp(Color::white, Color::clear, static_cast<float>(i + 1) / count));
        // The first is degenerate: the fan has one edge fewer than it has points.
        triangles.insert(triangles.end(), {0, i + 1, i});
        history.push_back(target->GetPosition());
    }
    mesh->SetVertices(List<Vector3>(pointCount + 1));
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
}

void FanTrail::Update() {
    // The centre is vertex 0, so history[i] becomes vertex i + 1, as the triangles expect.
    List<Vector3> vertices{Vector3::zero};
    // Converted anew each frame, because `space` may have moved since the position was stored.
    for (const Vector3 position : history) vertices.push_back(space->InverseTransformPoint(position));
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    meshRenderer->SetMesh(mesh);
    // With an interval of 3 the history shifts on every third update.
    if (++frameCounter < shiftInterval) return;
    frameCounter = 0;
    Shift();
}

void FanTrail::Shift() {
    history.pop_back();
    history.insert(history.begin(), target->GetPosition());
}

void FanTrail::ResetHistory() { history.assign(pointCount, target->GetPosition()); }
