/*
 * Merges many flat sprites into one mesh, rebuilt every frame from the elements' current
 * transforms and texture cells. LateUpdate runs the rebuild, then passes its start and end times
 * to Report, which averages the cost. Vertices, uvs and triangles share one order, four corners
 * and six indices to an element, so a quad's place follows from its element's place in the list.
 */
#include "effects/sprites/sprite_batch.h"

#include "effects/sprites/sprite_batch_element.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(SpriteBatch);

namespace {

/// Bottom left, top left, top right, bottom right of an element's own x-y plane.
constexpr std::array<Vector2, 4> corners{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
/// The whole texture, for an element without a sheet.
constexpr std::array<Vector2, 4> defaultUvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// On the play plane: the matrix's height is dropped.
Vector3 ToPlane(const Matrix4x4& m, Vector2 point) {
    // Column 3 holds the position, columns 0 and 1 the element's x and y axes. An element at (5,
    // 2, 7) whose y axis points along world z puts its corner (0.5, 0.5) at (5.5, 0, 7.5).
    return {m(0, 3) + point.x * m(0, 0) + point.y * m(0, 1), 0, m(2, 3) + point.x * m(2, 0) + point.y * m(2, 1)};
}

}  // namespace

void SpriteBatch::Awake() {
    meshRenderer = GetComponent<MeshRenderer>();
    mesh = std::make_shared<Mesh>();
    mesh->SetName(GetGameObject().GetName());
}

void SpriteBatch::Remove(SpriteBatchElement& element) { elements.Remove(&element); }

void SpriteBatch::LateUpdate() {
    const double startTime = Time::GetPreciseRealtimeSinceStartup();
    Rebuild();
    Report(startTime, Time::GetPreciseRealtimeSinceStartup());
}

void SpriteBatch::Rebuild() {
    // An element destroyed at once may still be listed; it takes no quad.
    elements.RemoveIf([](const Ref<SpriteBatchElement>& element) { return !element; });
    const int count = elements.Count();
    // Indices depend only on the number of elements, so they are kept until it changes. Clearing
    // the mesh first drops old triangles that could point past a shorter vertex list.
    if (triangles.Count() != 6 * count) {
        mesh->Clear();
        triangles.clear();
        for (int quad = 0; quad < count; ++quad) {
            // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6 and
            // 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(4 * quad + corner);
        }
    }
    vertices.resize(4 * count);
    uvs.resize(4 * count);
    for (int quad = 0; quad < count; ++quad) {
        const SpriteBatchElement& element = *elements[quad];
        const Matrix4x4& matrix = element.GetCachedTransform().GetLocalToWorldMatrix();
        const std::array<Vector2, 4>& cell = element.HasSheet() ? element.GetUvs() : defaultUvs;
        for (int corner = 0; corner < 4; ++corner) {
            vertices[4 * quad + corner] = ToPlane(matrix, corners[corner]);
            uvs[4 * quad + corner] = cell[corner];
        }
    }
    // With no elements left the mesh stays as the clearing above left it, empty.
    if (count > 0) {
        mesh->SetVertices(vertices);
        mesh->SetUv(uvs);
        mesh->SetColors({});
        mesh->SetNormals({});
        mesh->SetTriangles(triangles);
        mesh->RecalculateBounds();
    }
    meshRenderer->SetMesh(mesh);
}

void SpriteBatch::Report(double startTime, double builtTime) {
    buildSeconds += builtTime - startTime;
    const double now = Time::GetPreciseRealtimeSinceStartup();
    frameSeconds += now - startTime;
    ++frameCount;
    // Totals build up for at least a second between reports, which steadies the averages: 0.03
    // seconds over 60 frames gives 0.5 ms. The frame just counted is included, so the divisor is
    // at least 1.
    if (now - lastReportTime < 1) return;
    averageFrameMs = static_cast<float>(frameSeconds * 1000 / frameCount);
    averageBuildMs = static_cast<float>(buildSeconds * 1000 / frameCount);
    lastReportTime = now;
    buildSeconds = frameSeconds = 0;
    frameCount = 0;
}
