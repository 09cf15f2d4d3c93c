/*
 * Sends a mesh to the GPU as one interleaved vertex buffer and one index buffer that its
 * sub-meshes share. Upload may run again for a changed mesh and replaces all that it stored
 * before. It keeps a copy of very small meshes on the CPU, and must read everything before the
 * source gives up its data at the end.
 */
#include "platform/desktop/gl/gl_mesh.h"

#include <GLES3/gl3.h>

#include "platform/core/first_use.h"
#include "platform/desktop/gl/vertex_layout.h"

namespace {

constexpr int maxSmallVertices = 16;

// The basics come first, so that their layout fits both this and a plain Vertex, given the right
// stride.
struct MeshVertex {
    Vertex basics;
    Vector3 normal;
    Vector2 uv2;
};

std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    const int count = mesh.GetVertexCount();
    std::vector<MeshVertex> vertices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A list of another length than the vertices counts as absent altogether: 3 colours for 4
        // vertices make all 4 white.
        const auto from = [&]<class T>(const List<T>& list, T absent) {
            return list.Count() == count ? list[i] : absent;
        };
        vertices.push_back(
            {{mesh.GetVertices()[i], from(mesh.GetUv(), Vector2::zero), from(mesh.GetColors(), Color::white)},
             from(mesh.GetNormals(), Vector3::up),
             from(mesh.GetUv2(), Vector2::zero)});
    }
    return vertices;
}

}  // namespace

void GlMesh::Upload(const Mesh& source) {
    // A mesh that a script changes every frame is not new each time.
    const FirstUse::Span span(
        FirstUse::Kind::Mesh,
        [&] {
            return Text::Format("{0} of {1} vertices", source.GetName().empty() ? "(unnamed)" : source.GetName(),
                                source.GetVertexCount());
        },
        !std::exchange(isUploaded, true));
    const std::vector<MeshVertex> vertices = Interleave(source);
    std::vector<std::uint32_t> indices;
    subMeshes.clear();
    for (int i = 0; i < source.GetSubMeshCount(); ++i) {
        const List<int>& triangles = source.GetTriangles(i);
        // Start and length: sub-meshes of 6 and 12 indices give 0, 6 and 6, 12.
        subMeshes.push_back({indices.size(), triangles.size()});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }

    // The vertex array comes first because it records the index buffer and the attributes set
    // below.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    VertexLayout::SetVertices(sizeof(MeshVertex));
    VertexLayout::SetFloats(Attribute::Normal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    VertexLayout::SetFloats(Attribute::Uv2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv2));

    // Cleared each time, or a mesh that has grown would keep its old small copy.
    small.Clear();
    if (source.GetVertexCount() <= maxSmallVertices && subMeshes.Count() == 1) {
        for (const MeshVertex& vertex : vertices) small.vertices.push_back(vertex.basics);
        // Moved away only now that the driver has the indices.
        small.indices = std::move(indices);
    }
    // The driver keeps its own copy from here on.
    source.ReleaseData();
}
