/*
 * Keeps a mesh's data in memory, or lets go of it and makes it again on demand. The setters of
 * vertex data and triangles call BeginChange before they touch a list and MarkChanged after.
 * ReleaseData empties the lists, and Restored, through which the getters read, fills them again
 * from `remake`. The lists are mutable because this happens behind const calls.
 */
#include "platform/graphics/mesh.h"

#include "platform/core/debug.h"

void Mesh::SetVertices(const List<Vector3>& values) {
    BeginChange();
    vertices = values;
    vertexCount = vertices.Count();
    bounds.reset();
    pieces.clear();
    MarkChanged();
}

void Mesh::SetNormals(const List<Vector3>& values) {
    BeginChange();
    normals = values;
    MarkChanged();
}

void Mesh::SetColors(const List<Color>& values) {
    BeginChange();
    colors = values;
    MarkChanged();
}

void Mesh::SetUv(const List<Vector2>& values) {
    BeginChange();
    uv = values;
    MarkChanged();
}

void Mesh::SetUv2(const List<Vector2>& values) {
    BeginChange();
    uv2 = values;
    MarkChanged();
}

void Mesh::SetTriangles(const List<int>& indices, int subMesh) {
    BeginChange();
    // Sub-meshes that are skipped over are left empty: setting number 2 on a new mesh makes three.
    if (subMesh >= subMeshes.Count()) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh] = indices;
    pieces.clear();
    verticesNeeded = 0;
    // Counted afresh over all sub-meshes, since the list just replaced may have held the highest
    // index. Indices 0, 1, 2 need 3 vertices; -1 turns into 4294967295.
    for (const List<int>& triangles : subMeshes) {
        // A negative index becomes one that no mesh reaches.
        for (const std::uint32_t index : triangles) verticesNeeded = std::max(verticesNeeded, std::size_t{index} + 1);
    }
    MarkChanged();
}

void Mesh::SetPieces(List<MeshPiece> values) {
    // A piece out of line, even one past the end, would have the driver read indices that are not the sub-mesh's.
    int next = 0;
    // `next` is where the following piece has to start, or -1 after a misfit, which equals no
    // index count. Pieces of 6 and 3 indices must start at 0 and 6, in a sub-mesh of 9.
    for (const MeshPiece& piece : values) {
        if (piece.firstIndex != next || piece.indexCount <= 0 || piece.indexCount % 3 != 0) {
            next = -1;
            break;
        }
        next += piece.indexCount;
    }
    pieces.clear();
    if (!values.empty() && next != static_cast<int>(GetTriangles(0).size())) {
        return Debug::LogError("{0}: its pieces do not cover its triangles one after another, so it is drawn whole",
                               GetName());
    }
    pieces = std::move(values);
}

bool Mesh::IsDrawable() const { return verticesNeeded > 0 && verticesNeeded <= std::size_t(vertexCount); }

void Mesh::ReleaseData() const {
    if (!remake || isReleased) return;
    // Works the bounds out while the vertices are still here; asked for later, they would cost a
    // remake.
    GetBounds();
    // Swapping with an empty list gives the memory back, which clear() would not. The outer list
    // keeps its length, so the number of sub-meshes stays right.
    for (List<int>& triangles : subMeshes) List<int>().swap(triangles);
    List<Vector3>().swap(vertices);
    List<Vector3>().swap(normals);
    List<Color>().swap(colors);
    List<Vector2>().swap(uv);
    List<Vector2>().swap(uv2);
    isReleased = true;
}

const Mesh& Mesh::Restored() const {
    if (!isReleased) return *this;
    const Shared<Mesh> again = remake();
    // These counts outlived the data, so a remake that disagrees with them is refused. As
    // `isReleased` stays set, the next read tries again.
    if (again->vertexCount != vertexCount || again->subMeshes.Count() != subMeshes.Count() ||
        again->verticesNeeded != verticesNeeded) {
        throw ContentError(GetName() + ": changed since it was loaded");
    }
    // Taken from the remade mesh, which may itself have let go of its data.
    const Mesh& source = again->Restored();
    // Since the lists are mutable, this really moves them out of a const mesh. `remake` must
    // therefore return a mesh that nobody else uses, for it is left stripped.
    vertices = std::move(source.vertices);
    normals = std::move(source.normals);
    colors = std::move(source.colors);
    uv = std::move(source.uv);
    uv2 = std::move(source.uv2);
    subMeshes = std::move(source.subMeshes);
    isReleased = false;
    return *this;
}

void Mesh::BeginChange() {
    // Must come before `remake` is forgotten, as released data could not be brought back
    // afterwards.
    Restored();
    remake = nullptr;
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) {
        Restored();
        Vector3 min = vertices.empty() ? Vector3::zero : vertices.front();
        Vector3 max = min;
        for (const Vector3& vertex : vertices) {
            min = Vector3::Min(min, vertex);
            max = Vector3::Max(max, vertex);
        }
        bounds = Bounds::FromMinMax(min, max);
    }
    return *bounds;
}

void Mesh::RecalculateNormals() {
    BeginChange();
    normals.assign(vertices.size(), Vector3::zero);
    for (const List<int>& triangles : subMeshes) {
        for (int i = 0; i + 2 < triangles.Count(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // The length of the cross product is twice the triangle's area, so at a shared vertex
            // large triangles count for more than small ones.
            const Vector3 weighted = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            for (const int corner : {a, b, c}) normals[corner] += weighted;
        }
    }
    for (Vector3& normal : normals) {
        // Normalized would take the normals of tiny triangles for zero.
        if (const float length = normal.Magnitude(); length > 0) normal /= length;
    }
    MarkChanged();
}

void Mesh::Clear() {
    // Nothing of the old data is wanted, so none of it is remade.
    remake = nullptr;
    // Has to precede the setters below: their BeginChange would otherwise try to restore through
    // the `remake` that was just emptied.
    isReleased = false;
    normals.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    subMeshes.resize(1);
    SetTriangles({});
    SetVertices({});
}

void FieldCodec<Shared<Mesh>>::Read(Shared<Mesh>& value, const ContentNode& node, const ReadContext&) {
    for (const PrimitiveType type :
         {PrimitiveType::Quad, PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Plane}) {
        if (node.IsScalar() && node.AsText() == Mesh::GetPrimitive(type)->GetName()) {
            value = Mesh::GetPrimitive(type);
            return;
        }
    }
    value = std::static_pointer_cast<Mesh>(Resources::Read(AssetKind::Of<Mesh>(), node));
}
