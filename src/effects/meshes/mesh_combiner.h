#pragma once

#include "foundation/singleton_behaviour.h"
#include "platform/math/matrix4x4.h"

class Material;
class Mesh;
class MeshRenderer;
class Renderer;

/// One mesh to merge, with its place in the world.
struct MeshInstance {
    Ref<Renderer> renderer;
    Shared<Mesh> mesh;
    Matrix4x4 localToWorld;
    int subMesh = 0;
};

/// The meshes of one material that share a layer, and so merge into one.
struct CombineGroup {
    int layer = 0;
    List<Ref<MeshRenderer>> filters;
};

/// Cuts the draw calls of static scenery as a scene sets up: it groups mesh renderers by material and layer, merges
/// each group into one mesh in world space under a container below a root, and destroys the sources that have
/// nothing else to do. The work is spread over frames, one for the grouping and one for each merged group.
///
/// Scenery that moves, or whose material changes, must be left out by whoever gathers the renderers.
class MeshCombiner : public SingletonBehaviour<MeshCombiner> {
public:
    static constexpr const char* containerName = "CombinedMeshes";
    static constexpr const char* mergedPrefix = "Combined_";
    /// The side of the square cells of ground whose scenery makes one piece of a merged mesh: about half of what the
    /// game's camera sees across.
    static constexpr float pieceSize = 4;

    void Combine(List<Ref<MeshRenderer>> filters, Ref<Transform> root);
    /// Null when no group of the list has the renderer's layer.
    static List<Ref<MeshRenderer>>* FindGroupList(List<CombineGroup>& groups, const Renderer& renderer);
    /// In world space, with one sub-mesh cut into pieces by where the instances stand. Instances without a mesh are
    /// left out.
    static Shared<Mesh> CombineMeshes(const List<MeshInstance>& instances);
    /// Puts a single model's triangles in order by the cell of its own ground that each lies over, `side` across, and
    /// makes each cell a piece, so that a camera leaves out what it does not see of a large one. A model no wider than
    /// a cell, with more than one sub-mesh or cut already, stays as it is.
    static void CutIntoPieces(Mesh& mesh, float side);

private:
    Routine CombineRoutine(List<Ref<MeshRenderer>> filters, Ref<Transform> root);

    /// Merges under way, which may still read the models that those already done have merged.
    int merging = 0;
    /// Models merged so far, which let go of their data once no merge is under way.
    List<Shared<Mesh>> mergedModels;
};
