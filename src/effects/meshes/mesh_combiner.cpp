#include "effects/meshes/mesh_combiner.h"

#include <numeric>

#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(MeshCombiner);

namespace {

using GroupTable = List<std::pair<Shared<Material>, List<CombineGroup>>>;

List<CombineGroup>& GroupsOf(GroupTable& table, const Shared<Material>& material) {
    for (auto& [key, groups] : table) {
        if (key == material) return groups;
    }
    return table.emplace_back(material, List<CombineGroup>{}).second;
}

/// A source that still has work of its own stays, switched off.
bool HasOtherWork(const GameObject& source) {
    const Ref<Collider> collider = source.GetComponent<Collider>();
    return source.GetTransform().GetChildCount() > 0 || (collider && collider->IsEnabled()) ||
           source.GetComponent<ParticleSystem>() || source.GetComponent<Script>();
}

using Cell = std::pair<int, int>;

Cell CellOf(Vector3 point, float side) {
    return {static_cast<int>(std::floor(point.z / side)), static_cast<int>(std::floor(point.x / side))};
}

/// The cell of each triangle's middle.
List<Cell> TriangleCells(const Mesh& mesh, float side) {
    const List<int>& indices = mesh.GetTriangles();
    const List<Vector3>& vertices = mesh.GetVertices();
    List<Cell> cells;
    for (int i = 0; i + 2 < indices.Count(); i += 3) {
        cells.push_back(
            CellOf((vertices[indices[i]] + vertices[indices[i + 1]] + vertices[indices[i + 2]]) / 3.0f, side));
    }
    return cells;
}

/// The triangles in the given order, with a piece for each run of one cell.
std::pair<List<int>, List<MeshPiece>> PiecesInOrder(const Mesh& mesh, const List<Cell>& cells, const List<int>& order) {
    const List<int>& indices = mesh.GetTriangles();
    const List<Vector3>& vertices = mesh.GetVertices();
    List<int> sorted;
    List<MeshPiece> pieces;
    for (int k = 0; k < order.Count(); ++k) {
        const int t = order[k];
        if (k == 0 || cells[t] != cells[order[k - 1]])
            pieces.push_back({sorted.Count(), 0, Bounds(vertices[indices[3 * t]], Vector3::zero)});
        for (int corner = 0; corner < 3; ++corner) {
            sorted.push_back(indices[3 * t + corner]);
            pieces.back().bounds.Encapsulate(vertices[sorted.back()]);
        }
        pieces.back().indexCount += 3;
    }
    return {std::move(sorted), std::move(pieces)};
}

template <class T>
void AppendOrFill(List<T>& merged, const List<T>& source, int vertexCount, T missing) {
    if (source.Count() == vertexCount) {
        merged.insert(merged.end(), source.begin(), source.end());
    } else {
        merged.insert(merged.end(), vertexCount, missing);
    }
}

}  // namespace

void MeshCombiner::Combine(List<Ref<MeshRenderer>> filters, Ref<Transform> root) {
    StartCoroutine(CombineRoutine(std::move(filters), root));
}

List<Ref<MeshRenderer>>* MeshCombiner::FindGroupList(List<CombineGroup>& groups, const Renderer& renderer) {
    for (CombineGroup& group : groups) {
        if (group.layer == renderer.GetGameObject().GetLayer()) return &group.filters;
    }
    return nullptr;
}

Routine MeshCombiner::CombineRoutine(List<Ref<MeshRenderer>> filters, Ref<Transform> root) {
    ++merging;
    if (const Ref<Transform> old = root->Find(containerName)) DestroyImmediate(old->GetGameObject());
    GameObject& container = GameObject::Create(containerName);
    container.GetTransform().SetParent(root);
    container.GetTransform().SetLocalPosition(Vector3::zero);
    const Ref<Transform> containerTransform = container.GetTransform();

    GroupTable table;
    List<Ref<MeshRenderer>> merged;
    for (int i = filters.Count() - 1; i >= 0; --i) {
        const Ref<MeshRenderer> filter = filters[i];
        // One that draws nothing is left as it is, and the clean-up leaves it alone too.
        if (!filter || !filter->GetSharedMesh()) continue;
        merged.push_back(filter);
        for (const Shared<Material>& material : filter->GetSharedMaterials()) {
            List<CombineGroup>& groups = GroupsOf(table, material);
            filter->GetGameObject().SetActive(false);
            filter->SetEnabled(false);
            List<Ref<MeshRenderer>>* list = FindGroupList(groups, *filter);
            if (!list) list = &groups.emplace_back(CombineGroup{filter->GetGameObject().GetLayer(), {}}).filters;
            list->push_back(filter);
        }
    }
    co_await NextFrame{};

    for (const auto& [material, groups] : table) {
        for (const CombineGroup& group : groups) {
            List<MeshInstance> instances;
            for (const Ref<MeshRenderer>& filter : group.filters) {
                if (!filter) continue;
                const int subMesh = filter->GetSharedMaterials().IndexOf(material);
                instances.push_back({filter, filter->GetSharedMesh(), filter->GetTransform().GetLocalToWorldMatrix(),
                                     std::max(subMesh, 0)});
            }
            GameObject& object =
                GameObject::Create(Text::Format("{0}{1}_{2}", mergedPrefix, material->GetName(), group.layer));
            MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(CombineMeshes(instances));
            renderer.SetSharedMaterial(material);
            if (containerTransform) object.GetTransform().SetParent(containerTransform);
            object.SetLayer(group.layer);
            co_await NextFrame{};
        }
    }

    for (int i = merged.Count() - 1; i >= 0; --i) {
        if (!merged[i]) continue;
        mergedModels.push_back(merged[i]->GetSharedMesh());
        if (!HasOtherWork(merged[i]->GetGameObject())) Destroy(merged[i]->GetGameObject());
    }
    // The merged copies are what is drawn; a model that something else draws later reads its file again then.
    if (--merging == 0) {
        for (const Shared<Mesh>& model : std::exchange(mergedModels, {})) model->ReleaseData();
    }
}

Shared<Mesh> MeshCombiner::CombineMeshes(const List<MeshInstance>& instances) {
    // The instances go cell by cell across the ground, and the triangles of each cell make one piece of the mesh, so
    // that a camera draws only the cells that it sees of a long stretch of scenery. Within a cell they keep their
    // order.
    List<int> order;
    List<Cell> cells(instances.Count());
    for (int i = 0; i < instances.Count(); ++i) {
        if (!instances[i].mesh) continue;
        order.push_back(i);
        const Vector3 center = instances[i].localToWorld.MultiplyPoint3x4(instances[i].mesh->GetBounds().center);
        cells[i] = CellOf(center, pieceSize);
    }
    std::ranges::stable_sort(order, {}, [&](int i) { return cells[i]; });

    List<Vector3> vertices, normals;
    List<Vector2> uvs, uvs2;
    List<Color> colors;
    List<int> triangles;
    List<MeshPiece> pieces;
    Cell pieceCell;
    for (int k = 0; k < order.Count(); ++k) {
        const MeshInstance& instance = instances[order[k]];
        const Mesh& mesh = *instance.mesh;
        const int base = vertices.Count();
        const int count = mesh.GetVertexCount();
        // A renderer draws its extra materials with the last sub-mesh.
        const List<int>& indices = mesh.GetTriangles(std::min(instance.subMesh, mesh.GetSubMeshCount() - 1));
        if (indices.empty()) continue;
        if (pieces.empty() || cells[order[k]] != pieceCell) {
            pieceCell = cells[order[k]];
            const Vector3 first = instance.localToWorld.MultiplyPoint3x4(mesh.GetVertices()[indices.front()]);
            pieces.push_back({triangles.Count(), 0, Bounds(first, Vector3::zero)});
        }
        MeshPiece& piece = pieces.back();
        for (const int index : indices) triangles.push_back(index + base);
        piece.indexCount += indices.Count();
        for (const Vector3 vertex : mesh.GetVertices())
            vertices.push_back(instance.localToWorld.MultiplyPoint3x4(vertex));
        for (const int index : indices) piece.bounds.Encapsulate(vertices[base + index]);
        if (mesh.GetNormals().Count() == count) {
            // Turned, not renormalised.
            for (const Vector3 normal : mesh.GetNormals())
                normals.push_back(instance.localToWorld.MultiplyVector(normal));
        } else {
            normals.insert(normals.end(), count, Vector3::up);
        }
        AppendOrFill(uvs, mesh.GetUv(), count, Vector2{});
        AppendOrFill(uvs2, mesh.GetUv2().Count() == count ? mesh.GetUv2() : mesh.GetUv(), count, Vector2{});
        // The models' colours are in their vertices.
        AppendOrFill(colors, mesh.GetColors(), count, Color::white);
    }
    auto combined = std::make_shared<Mesh>();
    combined->SetName("Combined");
    combined->SetVertices(vertices);
    combined->SetNormals(normals);
    combined->SetUv(uvs);
    combined->SetUv2(uvs2);
    combined->SetColors(colors);
    combined->SetTriangles(triangles);
    combined->SetPieces(std::move(pieces));
    combined->RecalculateBounds();
    // Nothing reads a combined mesh once it is drawn, and its parts can always be combined again.
    combined->SetRemake([instances] { return CombineMeshes(instances); });
    return combined;
}

void MeshCombiner::CutIntoPieces(Mesh& mesh, float side) {
    const Vector3 size = mesh.GetBounds().GetSize();
    if (mesh.GetSubMeshCount() != 1 || !mesh.GetPieces().empty() || (size.x <= side && size.z <= side)) return;
    if (!mesh.IsDrawable() || mesh.GetTriangles().Count() % 3 != 0) return;
    // Within a cell the triangles keep their order.
    const List<Cell> cells = TriangleCells(mesh, side);
    List<int> order(cells.Count());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int t) { return cells[t]; });
    auto [sorted, pieces] = PiecesInOrder(mesh, cells, order);
    // A model read from a file lets go of its data once the driver holds it, and reads it again when asked; changed,
    // it would hold it for good, unless it is remade and cut again in the same way.
    auto uncut = std::make_shared<Mesh>(mesh);
    uncut->ReleaseData();
    mesh.SetTriangles(sorted);
    mesh.SetPieces(std::move(pieces));
    if (uncut->HasDataInMemory()) return;
    mesh.SetRemake([uncut, side] {
        auto again = std::make_shared<Mesh>(*uncut);
        CutIntoPieces(*again, side);
        return again;
    });
}
