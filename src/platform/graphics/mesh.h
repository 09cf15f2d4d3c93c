#pragma once

#include "platform/assets/field_type.h"
#include "platform/graphics/gpu_backed.h"

enum class PrimitiveType { Quad, Cube, Sphere, Plane };

/// A stretch of the first sub-mesh's indices whose triangles lie close together, with their bounds in the mesh's
/// space, so that a camera can leave out the stretches it does not see.
struct MeshPiece {
    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;
};

/// Triangles, whose fronts are the sides from which they run clockwise. Normals, colours and texture coordinates are
/// optional: a list that is not as long as the vertices counts as absent.
class Mesh : public Asset, public GpuBacked {
public:
    static constexpr const char* folder = "models";
    static constexpr const char* extension = ".glb";

    /// Merges everything in a glTF scene, with one sub-mesh for each of its materials.
    static Shared<Mesh> LoadFile(const std::filesystem::path& file);
    /// One unit across, but for the plane, which lies flat and is ten. The quad faces -z.
    static const Shared<Mesh>& GetPrimitive(PrimitiveType type);
    /// The quad without an octagon round its middle, whose corners lie `clearRadius` from it (in the quad's width),
    /// for a picture that is clear there: a software renderer would shade those pixels for nothing.
    static Shared<Mesh> MakeHollowQuad(float clearRadius);
    /// A cube of its own, one unit across, in place of a model file that cannot be read.
    static Shared<Mesh> MakeStandIn();

    int GetVertexCount() const { return vertexCount; }
    const List<Vector3>& GetVertices() const { return Restored().vertices; }
    const List<Vector3>& GetNormals() const { return Restored().normals; }
    const List<Color>& GetColors() const { return Restored().colors; }
    const List<Vector2>& GetUv() const { return Restored().uv; }
    const List<Vector2>& GetUv2() const { return Restored().uv2; }
    void SetVertices(const List<Vector3>& values);
    void SetNormals(const List<Vector3>& values);
    void SetColors(const List<Color>& values);
    void SetUv(const List<Vector2>& values);
    void SetUv2(const List<Vector2>& values);

    /// At least 1.
    int GetSubMeshCount() const { return subMeshes.Count(); }
    const List<int>& GetTriangles(int subMesh = 0) const { return Restored().subMeshes[subMesh]; }
    /// Three indices for each triangle. Adds sub-meshes as needed.
    void SetTriangles(const List<int>& indices, int subMesh = 0);
    /// False without triangles, or while one of them names a vertex that is not there.
    bool IsDrawable() const;

    /// One after another, covering the first sub-mesh's indices; empty when the mesh is drawn whole. Any change to the
    /// vertices or triangles forgets them.
    const List<MeshPiece>& GetPieces() const { return pieces; }
    /// The pieces must follow one another from the first index of the first sub-mesh to its last; others are refused
    /// with an error, and the mesh is drawn whole.
    void SetPieces(List<MeshPiece> values);

    /// Follows the vertices by itself, unless SetBounds has been called since they changed.
    const Bounds& GetBounds() const;
    void SetBounds(const Bounds& value) { bounds = value; }
    void RecalculateBounds() { bounds.reset(); }
    void RecalculateNormals();
    void Clear();

    /// Makes this mesh's data again, as it was when this was set: a mesh that can be remade lets go of its data once
    /// the graphics device holds it, and any later read remakes it. Any change to the data forgets it.
    void SetRemake(std::function<Shared<Mesh>()> make) { remake = std::move(make); }
    /// Lets go of the data if the mesh can be remade. Its counts and bounds stay known.
    void ReleaseData() const;
    /// True unless the data was let go of.
    bool HasDataInMemory() const { return !isReleased; }

private:
    /// This mesh with its data in memory. Throws ContentError when what remakes it no longer makes the same mesh.
    const Mesh& Restored() const;
    /// Before a change: restores the rest of the data, and forgets how to remake it.
    void BeginChange();

    mutable List<Vector3> vertices;
    mutable List<Vector3> normals;
    mutable List<Color> colors;
    mutable List<Vector2> uv;
    mutable List<Vector2> uv2;
    mutable List<List<int>> subMeshes = List<List<int>>(1);
    int vertexCount = 0;
    /// One more than the highest index in use.
    std::size_t verticesNeeded = 0;
    mutable std::optional<Bounds> bounds;
    /// Kept when the data is let go of, since drawing needs them.
    List<MeshPiece> pieces;
    std::function<Shared<Mesh>()> remake;
    mutable bool isReleased = false;
};

/// Content may also name "quad", "cube", "sphere" or "plane".
template <>
struct FieldCodec<Shared<Mesh>> {
    static void Read(Shared<Mesh>& value, const ContentNode& node, const ReadContext& context);
    static void Copy(const Shared<Mesh>& from, Shared<Mesh>& to, const CloneMap&) { to = from; }
};
