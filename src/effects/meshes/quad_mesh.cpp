/*
 * Builds a rectangle of four vertices from two lookup tables, one for the directions of its sides
 * and one for the point that lies on the object's origin. The same mesh is filled again on each
 * build.
 */
#include "effects/meshes/quad_mesh.h"

#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(QuadMesh);

namespace {

struct Axes {
    Vector3 u;
    Vector3 v;
};

/// By Orientation.
const List<Axes> planes = {{{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},
                           {{1, 0, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}};
/// By Pivot, as fractions of the size from the bottom left.
const List<Vector2> origins = {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f},
                               {1, 0.5f},    {0, 0}, {0.5f, 0}, {1, 0}};
// Top left, top right, bottom left, bottom right; the triangle indices in Build rely on this
// order.
const List<Vector2> corners = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

}  // namespace

void QuadMesh::Describe(Schema& schema) {
    schema.Field("orientation", orientation);
    schema.Field("pivot", pivot);
    schema.Field("size", size);
    schema.Field("uvRect", uvRect);
    schema.Field("useColour", useColour);
    schema.Field("colour", colour);
}

void QuadMesh::Build() {
    const int plane = static_cast<int>(orientation);
    // An unknown orientation keeps the mesh as it was, while an unknown pivot falls back to the
    // centre.
    if (!planes.HasIndex(plane)) return;
    const Vector2 origin = origins[origins.HasIndex(static_cast<int>(pivot)) ? static_cast<int>(pivot) : 0];

    List<Vector3> vertices;
    List<Vector2> uvs;
    for (const Vector2 corner : corners) {
        // With the top left pivot and a size of 2 by 1, the bottom right corner (1, 0) becomes (1,
        // -1) and lands 2 along the width and 1 down.
        const Vector2 place = corner - origin;
        vertices.push_back(planes[plane].u * (place.x * size.x) + planes[plane].v * (place.y * size.y));
        uvs.push_back({uvRect.x + corner.x * uvRect.width, uvRect.y + corner.y * uvRect.height});
    }

    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->SetName("Quad");
    }
    mesh->SetVertices(vertices);
    if (useColour) mesh->SetColors({colour, colour, colour, colour});
    mesh->SetUv(uvs);
    mesh->SetUv2(corners);
    mesh->SetTriangles({0, 1, 2, 2, 1, 3});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    GetComponent<MeshRenderer>()->SetMesh(mesh);
}
