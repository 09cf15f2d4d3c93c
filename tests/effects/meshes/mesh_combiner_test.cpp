/*
 * Places small renderers under a scenery root, has the combiner merge them and inspects the merged
 * objects, the sources and the pieces into which a mesh is cut. Merging is spread over frames, so
 * CombineAndWait runs several before Merged looks inside the container. Other tests cut a single
 * mesh directly with CutIntoPieces. Meshes can drop their data and rebuild it on demand, which
 * several tests provoke to see that merges and cuts survive.
 */
#include "effects/meshes/mesh_combiner.h"

#include <set>

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

class MeshCombinerTest : public GameTest {
protected:
    MeshCombinerTest() {
        WriteAsset("materials/stone.yaml", "color: '#808080'\n");
        WriteAsset("materials/moss.yaml", "color: '#40a040'\n");
        // The root stands away from the world origin, so vertices that were relative to it would
        // differ from the expected world positions.
        root = Spawn("{name: Scenery, position: [1, 2, 3], children: [{name: Pieces}]}").GetTransform();
    }

    Ref<MeshRenderer> Place(const std::string& fields) {
        const Ref<MeshRenderer> filter = Spawn<MeshRenderer>("{" + fields + "}");
        // Parented after spawning, which keeps the world position; the tests can therefore give
        // positions in the world although the root is shifted.
        filter->GetTransform().SetParent(root->Find("Pieces"));
        return filter;
    }
    Ref<MeshRenderer> PlaceCube(const std::string& placement, const std::string& components = "") {
        // The placement text goes before the components and must end with a comma and a space;
        // extra components start with a comma.
        return Place(placement + "components: {MeshRenderer: {mesh: cube, material: stone}" + components + "}");
    }

    void CombineAndWait(const List<Ref<MeshRenderer>>& filters) {
        MeshCombiner::GetInstance().Combine(filters, root);
        RunFrames(5);
    }
    List<Ref<MeshRenderer>> Merged() const {
        // Looks the container up anew at each call, since a later run replaces it.
        return root->Find(MeshCombiner::containerName)->GetGameObject().GetComponentsInChildren<MeshRenderer>();
    }

    Ref<Transform> root;
};

TEST_F(MeshCombinerTest, MergesTheMeshesOfAMaterialAndLayerInWorldSpace) {
    CombineAndWait({PlaceCube("position: [5, 0, 0], scale: 2, "), PlaceCube("position: [-5, 0, 0], ")});
    const List<Ref<MeshRenderer>> merged = Merged();
    ASSERT_THAT(merged, testing::SizeIs(1));
    // The name is made of the material and the layer number, here 0.
    EXPECT_EQ(merged[0]->GetGameObject().GetName(), "Combined_stone_0");
    EXPECT_EQ(merged[0]->GetSharedMaterial()->GetName(), "stone");
    // The merged object stays at the world origin, because its vertices already hold world
    // positions.
    EXPECT_EQ(merged[0]->GetTransform().GetPosition(), Vector3::zero);

    const Mesh& mesh = *merged[0]->GetSharedMesh();
    // A cube has 24 vertices and 36 indices, so two give 48 and 72.
    EXPECT_EQ(mesh.GetVertexCount(), 48);
    EXPECT_EQ(mesh.GetTriangles().Count(), 72);
    // The grouping runs from the last renderer to the first.
    const Mesh& cube = *Mesh::GetPrimitive(PrimitiveType::Cube);
    // The second cube's vertices follow the first one's 24, so its indices are raised by 24.
    // Without that it would draw the first cube again.
    EXPECT_EQ(mesh.GetTriangles()[36], cube.GetTriangles()[0] + 24);
    EXPECT_EQ(mesh.GetVertices()[0], cube.GetVertices()[0] + Vector3(-5, 0, 0));
    EXPECT_EQ(mesh.GetVertices()[24], cube.GetVertices()[0] * 2 + Vector3(5, 0, 0));
    EXPECT_THAT(mesh.GetColors(), testing::Each(Color::white));

    // Once the driver holds it, the merged mesh lets go of its data and merges its parts again if asked.
    const List<Vector3> vertices = mesh.GetVertices();
    mesh.ReleaseData();
    // The next call to GetVertices has to merge the parts again, so the copy taken above is what
    // it is compared with.
    EXPECT_FALSE(mesh.HasDataInMemory());
    EXPECT_THAT(mesh.GetVertices(), testing::ContainerEq(vertices));
    EXPECT_EQ(mesh.GetTriangles()[36], cube.GetTriangles()[0] + 24);
}

TEST_F(MeshCombinerTest, CutsTheMergedMeshIntoPiecesByWhereItsPartsStand) {
    // The two near the middle share a cell of the ground; the others have one each.
    CombineAndWait({PlaceCube("position: [0, 0, 20], "), PlaceCube("position: [1, 0, 0], "),
                    PlaceCube("position: [0.5, 0, 0.5], "), PlaceCube("position: [12, 0, 0], ")});
    ASSERT_THAT(Merged(), testing::SizeIs(1));
    const Mesh& mesh = *Merged()[0]->GetSharedMesh();
    const List<MeshPiece>& pieces = mesh.GetPieces();
    ASSERT_THAT(pieces, testing::SizeIs(3));
    // Two cubes of 36 indices share the first piece, the second piece has one cube, and the third
    // begins at 72 + 36 = 108. The order follows the ground cells and not the list, where the cube
    // at z = 20 came first.
    EXPECT_EQ(pieces[0].indexCount, 72);
    EXPECT_EQ(pieces[1].indexCount, 36);
    EXPECT_EQ(pieces[2].firstIndex, 108);
    // The cubes at x = 1 and 0.5 reach together from 0 to 1.5 in x and from -0.5 to 1 in z. That
    // gives the centre (0.75, 0, 0.25) and the size (1.5, 1, 1.5).
    const Bounds expected[] = {Bounds({0.75f, 0, 0.25f}, {1.5f, 1, 1.5f}), Bounds({12, 0, 0}, {1, 1, 1}),
                               Bounds({0, 0, 20}, {1, 1, 1})};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT((pieces[i].bounds.center - expected[i].center).Magnitude(), 1e-5f) << i;
        EXPECT_LT((pieces[i].bounds.extents - expected[i].extents).Magnitude(), 1e-5f) << i;
    }
    // Each piece holds the triangles of its own cubes.
    for (int i = 0; i < pieces[2].indexCount; ++i) {
        const Vector3 corner = mesh.GetVertices()[mesh.GetTriangles()[pieces[2].firstIndex + i]];
        // The other cubes end at z = 1, so a triangle of theirs in this piece would be far out of
        // range.
        EXPECT_NEAR(corner.z, 20, 0.5f + 1e-5f);
    }
}

// Puts whole triangles in a fixed order, so that two meshes can be compared when a cut has moved
// triangles about. The order of corners within a triangle is kept, and a change there still shows.
List<std::array<int, 3>> SortedTriangles(const List<int>& indices) {
    List<std::array<int, 3>> triangles;
    for (int i = 0; i + 2 < indices.Count(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    std::ranges::sort(triangles);
    return triangles;
}

TEST_F(MeshCombinerTest, CutsALargeModelIntoPiecesByTheCellsOfItsOwnGround) {
    // Ten across, from -5 to 5, so four cells of 4 each way.
    auto plane = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Plane));
    // Copied before the cut, which rearranges the plane's own indices.
    const List<int> before = plane->GetTriangles();
    MeshCombiner::CutIntoPieces(*plane, 4);

    const List<MeshPiece>& pieces = plane->GetPieces();
    ASSERT_THAT(pieces, testing::SizeIs(16));
    EXPECT_EQ(SortedTriangles(plane->GetTriangles()), SortedTriangles(before));
    const List<int>& after = plane->GetTriangles();
    // A triangle belongs to the cell of its middle, the mean of its corners. A middle at x = -4.5
    // gives floor(-1.125) = -2 and one at 4.5 gives 1, so the cells run from -2 to 1.
    const auto cellOf = [&](int index) {
        Vector3 middle;
        for (int corner = 0; corner < 3; ++corner) middle = middle + plane->GetVertices()[after[index + corner]] / 3;
        return std::pair(std::floor(middle.x / 4), std::floor(middle.z / 4));
    };
    std::set<std::pair<float, float>> cells;
    for (const MeshPiece& piece : pieces) {
        // Grown a little, so that corners lying exactly on the edge of the flat bounds don't fail
        // through rounding.
        const Bounds grown(piece.bounds.center, piece.bounds.GetSize() + Vector3::one * 1e-4f);
        // Inserting reports false when the cell was already there, which would mean that two
        // pieces share it.
        EXPECT_TRUE(cells.insert(cellOf(piece.firstIndex)).second) << "one piece for each cell";
        for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; i += 3) {
            EXPECT_EQ(cellOf(i), cellOf(piece.firstIndex));
            for (int corner = 0; corner < 3; ++corner)
                EXPECT_TRUE(grown.Contains(plane->GetVertices()[after[i + corner]]));
        }
    }

    // Cut once, it stays so.
    const List<int> cut = plane->GetTriangles();
    // Cells of 2 would give more pieces, but a mesh that already has pieces is left as it is.
    MeshCombiner::CutIntoPieces(*plane, 2);
    EXPECT_EQ(plane->GetTriangles(), cut);
    EXPECT_THAT(plane->GetPieces(), testing::SizeIs(16));
}

TEST_F(MeshCombinerTest, AModelReadFromAFileAndCutStillLetsGoOfItsDataAndReadsItAgainCut) {
    const Shared<Mesh> model = Resources::LoadAll<Mesh>("").front();
    // A cell a third as wide as the model ensures several pieces, whatever the size of the model
    // loaded first.
    MeshCombiner::CutIntoPieces(*model, model->GetBounds().GetSize().x / 3);
    ASSERT_THAT(model->GetPieces(), testing::SizeIs(testing::Gt(1)));
    const List<int> cut = model->GetTriangles();
    model->ReleaseData();
    EXPECT_FALSE(model->HasDataInMemory());
    // The file holds the uncut order, so reading the data again must also restore the cut.
    EXPECT_EQ(model->GetTriangles(), cut);
}

TEST_F(MeshCombinerTest, LeavesWholeAModelWithinACellOrOfMoreThanOneSubMesh) {
    auto cube = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Cube));
    auto twoFaced = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Plane));
    // Adds a second sub-mesh. The plane is 10 across and would be cut at a cell size of 4 if it
    // had a single one.
    twoFaced->SetTriangles({0, 2, 3}, 1);
    for (const Shared<Mesh>& mesh : {cube, twoFaced}) {
        const List<int> before = mesh->GetTriangles();
        // The cube is 1 across and fits in a cell by size, although it straddles the cell border
        // at zero. Sorting its triangles by cell without checking the size first would split it.
        MeshCombiner::CutIntoPieces(*mesh, 4);
        EXPECT_THAT(mesh->GetPieces(), testing::IsEmpty());
        EXPECT_EQ(mesh->GetTriangles(), before);
    }
}

TEST_F(MeshCombinerTest, ModelsThatWereMergedLetGoOfTheirDataAndReadItAgainWhenAsked) {
    const Shared<Mesh> model = Resources::LoadAll<Mesh>("").front();
    // Taken before the merge, as the model gives up its data afterwards.
    const List<Vector3> vertices = model->GetVertices();
    const Ref<MeshRenderer> piece = Place("components: {MeshRenderer: {material: stone}}");
    piece->SetSharedMesh(model);
    CombineAndWait({piece, PlaceCube("")});

    // Merging copies what it needs from the model, which can be read again from its file. A
    // primitive has no file, so its data has to stay.
    EXPECT_FALSE(model->HasDataInMemory());
    EXPECT_TRUE(Mesh::GetPrimitive(PrimitiveType::Cube)->HasDataInMemory()) << "a primitive has nothing to read";
    ASSERT_THAT(Merged(), testing::SizeIs(1));
    EXPECT_EQ(Merged()[0]->GetSharedMesh()->GetVertexCount(), model->GetVertexCount() + 24);
    // Asking for the vertices brings the released data back unchanged.
    EXPECT_THAT(model->GetVertices(), testing::ContainerEq(vertices));
}

TEST_F(MeshCombinerTest, KeepsLayersAndMaterialsApart) {
    auto twoFaced = std::make_shared<Mesh>(*Mesh::GetPrimitive(PrimitiveType::Quad));
    // Sub-mesh 1 gets one triangle and is drawn with the extra material, moss; sub-mesh 0 keeps
    // the quad's two triangles in stone.
    twoFaced->SetTriangles({0, 2, 3}, 1);
    const Ref<MeshRenderer> both = Place("components: {MeshRenderer: {material: stone, extraMaterials: [moss]}}");
    both->SetSharedMesh(twoFaced);
    CombineAndWait({PlaceCube(""), PlaceCube("layer: Scenery, "), both});

    List<std::string> names;
    for (const Ref<MeshRenderer>& merged : Merged()) {
        names.push_back(merged->GetGameObject().GetName() + " " +
                        std::to_string(merged->GetSharedMesh()->GetTriangles().Count()));
    }
    // Stone on layer 0 has the cube's 36 indices and the quad's 6, which is 42. The cube on the
    // Scenery layer, number 16, stays apart with 36, and moss has the 3 of the added triangle.
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("Combined_stone_0 42", "Combined_stone_16 36", "Combined_moss_0 3"));
    EXPECT_EQ(GameObject::Find("Combined_stone_16")->GetLayer(), 16);
}

TEST_F(MeshCombinerTest, DestroysOnlyMergedSourcesWithNothingElseToDo) {
    const Ref<MeshRenderer> bare = PlaceCube("");
    const Ref<MeshRenderer> parent = PlaceCube("children: [{name: Light}], ");
    const Ref<MeshRenderer> solid = PlaceCube("", ", BoxCollider: {}");
    const Ref<MeshRenderer> empty = Place("components: {MeshRenderer: {}}");
    // The four differ in what else they carry: nothing, a child, a collider, and no mesh to merge
    // at all.
    CombineAndWait({bare, parent, solid, empty});
    // The Ref turns false because the whole object was destroyed.
    EXPECT_FALSE(bare);
    for (const Ref<MeshRenderer>& survivor : {parent, solid}) {
        ASSERT_TRUE(survivor);
        // These two are merged as well, so they must stop drawing, but the child and the collider
        // keep their objects from being destroyed.
        EXPECT_FALSE(survivor->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(survivor->IsEnabled());
    }
    // Left out of the merge, it is left alone.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(empty->IsEnabled());
}

TEST_F(MeshCombinerTest, ASecondRunReplacesTheFirstContainer) {
    // The collider keeps this source alive after the first run. It isn't passed to the second run,
    // so it must not turn up in the new container.
    CombineAndWait({PlaceCube("", ", BoxCollider: {}")});
    CombineAndWait({PlaceCube("")});
    // Counts the root's children by name, because a lookup by name would return one container even
    // if two were there.
    int containers = 0;
    for (const Ref<Transform>& child : root->GetChildren())
        containers += child->GetGameObject().GetName() == "CombinedMeshes";
    EXPECT_EQ(containers, 1);
    EXPECT_THAT(Merged(), testing::SizeIs(1));
}

}  // namespace
