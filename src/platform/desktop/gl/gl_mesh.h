#pragma once

#include "platform/desktop/gl/gl_object.h"
#include "platform/graphics/draw_item.h"
#include "platform/graphics/mesh.h"

class GlMesh : public GlResource {
public:
    struct SubMesh {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static GlMesh& Of(const Mesh& mesh) { return MirrorOf<GlMesh>(mesh); }

    void Upload(const Mesh& source);
    unsigned GetVertexArray() const { return vertexArray; }
    const SubMesh& GetSubMesh(int index) const { return subMeshes[index]; }
    /// A copy of a mesh so small that streaming it is cheaper than instancing it; null for any other.
    const Geometry* GetSmallGeometry() const { return small.vertices.empty() ? nullptr : &small; }

private:
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    List<SubMesh> subMeshes;
    Geometry small;
    bool isUploaded = false;
};
