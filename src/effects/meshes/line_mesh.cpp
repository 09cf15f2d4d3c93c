/*
 * Regenerate writes four vertices for each segment and switches the object on or off. Rebuild
 * renews uv, normals and triangles, and runs only when the number of points changes.
 */
#include "effects/meshes/line_mesh.h"

#include "platform/graphics/mesh.h"
#include "platform/graphics/mesh_renderer.h"

VELTRANE_COMPONENT(LineMesh);

void LineMesh::Describe(Schema& schema) { schema.Field("width", width); }

void LineMesh::Awake() {
    // It may wake late, even inside Regenerate.
    if (pointCount < 2) GetGameObject().SetActive(false);
}

void LineMesh::Regenerate(const List<LineMeshPoint>& points) {
    if (points.Count() >= 2) {
        // The exchange stores the new count and yields the old one. The first valid call always
        // differs from 0, so the mesh exists before its vertices are set.
        if (std::exchange(pointCount, points.Count()) != points.Count()) Rebuild();
        vertices.clear();
        for (int i = 1; i < pointCount; ++i) {
            const LineMeshPoint& from = points[i - 1];
            const LineMeshPoint& to = points[i];
            const Vector3 along = to.position - from.position;
            // A quarter turn on the ground: a segment along (1, 0, 0) gets the side (0, 0, -1).
            const Vector3 side = Vector3(along.z, along.y, -along.x).Normalized() * width;
            // This corner order must match the uv and triangle order in Rebuild.
            vertices.insert(vertices.end(), {from.position + side * from.width, to.position + side * to.width,
                                             from.position - side * from.width, to.position - side * to.width});
        }
        mesh->SetVertices(vertices);
    }
    // Comes last, so that an Awake caused by it already sees the new count.
    GetGameObject().SetActive(points.Count() >= 2);
}

void LineMesh::Rebuild() {
    List<Vector2> uv;
    List<int> triangles;
    // Three points make two quads, starting at vertices 0 and 4.
    for (int first = 0; first < 4 * (pointCount - 1); first += 4) {
        uv.insert(uv.end(), {{0, 1}, {1, 1}, {0, 0}, {1, 0}});
        for (const int corner : {2, 3, 1, 2, 1, 0}) triangles.push_back(first + corner);
    }
    if (!mesh) mesh = std::make_shared<Mesh>();
    mesh->SetUv(uv);
    mesh->SetNormals(List<Vector3>(uv.size(), Vector3::up));
    mesh->SetTriangles(triangles);
    GetComponent<MeshRenderer>()->SetMesh(mesh);
}
