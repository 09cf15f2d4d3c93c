/*
 * Checks how models are loaded from binary glTF, how a mesh gives up its data and reads it back,
 * and which edits it accepts. The models are built in memory from one JSON text, which tests alter
 * to get a changed or damaged file. Normals are judged by deriving them again from the triangles.
 */
#include "platform/graphics/mesh.h"

#include "support/game_test.h"

namespace {

/// One triangle under two nodes, the second of them mirrored. It has neither normals nor indices.
constexpr std::string_view twoTriangles = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
"nodes": [{"mesh": 0, "translation": [10, 0, 0], "children": [1]}, {"mesh": 1, "scale": [-1, 1, 1]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]},
           {"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1]}}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
"bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";

std::string MakeGlb(std::string json) {
    // Takes the low four bytes of the value, in the order glTF wants on a little-endian machine.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // A chunk's length must be a multiple of four, so JSON of 10 bytes gets two spaces. The length
    // written below includes them.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The explicit 4 takes in the string's closing zero, which is the fourth byte of this chunk's
    // type.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof corners) + std::string("BIN", 4) +
                               std::string(reinterpret_cast<const char*>(corners), sizeof corners);
    // The 12 is the header itself: the magic word, the version and the total length.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

/// The least agreement between a mesh's normals and the way that its triangles turn.
float GetWorstFacing(const Mesh& mesh) {
    // Works on a copy, so that the mesh under test keeps its own normals.
    Mesh derived = mesh;
    derived.RecalculateNormals();
    float worst = 1;
    for (int i = 0; i < mesh.GetVertexCount(); ++i) {
        // The name is checked too, because the top of a cube also has normals with a y of 1, and
        // those must count.
        const bool isPole = std::abs(mesh.GetNormals()[i].y) > 0.999f && mesh.GetName() == "sphere";
        if (!isPole) worst = std::min(worst, Vector3::Dot(mesh.GetNormals()[i], derived.GetNormals()[i]));
    }
    return worst;
}

}  // namespace

using MeshTest = GameTest;

TEST_F(MeshTest, MergesAGltfSceneIntoLeftHandedSpace) {
    WriteAsset("models/pair.glb", MakeGlb(std::string(twoTriangles)));
    const Shared<Mesh> mesh = Resources::Load<Mesh>("pair");
    ASSERT_TRUE(mesh);

    // The first triangle spans x from 10 to 11, and its mirrored child from 9 to 10. Turning to
    // left-handed space negates x, which gives -11 to -9.
    EXPECT_THAT(mesh->GetBounds().GetMin(), IsNear(Vector3(-11, 0, 0)));
    EXPECT_THAT(mesh->GetBounds().GetMax(), IsNear(Vector3(-9, 1, 0)));
    // The child's mirroring reverses its winding, so the loader has to turn the triangle back for
    // its normal to agree with the other. Hence the indices are checked in any order.
    EXPECT_THAT(mesh->GetNormals(), testing::Each(IsNear(Vector3::forward)));
    EXPECT_THAT(mesh->GetTriangles(1), testing::UnorderedElementsAre(3, 4, 5));
    // The material's colour ends up in the vertices; a primitive without a material is white.
    EXPECT_EQ(mesh->GetColors()[0], Color::white);
    EXPECT_EQ(mesh->GetColors()[3], Color::black);
}

TEST_F(MeshTest, AModelLetsGoOfItsDataAndReadsItsFileAgainWhenAsked) {
    WriteAsset("models/pair.glb", MakeGlb(std::string(twoTriangles)));
    const Shared<Mesh> mesh = Resources::Load<Mesh>("pair");
    ASSERT_TRUE(mesh);
    // Copies, to compare with what is read back after the release.
    const List<Vector3> vertices = mesh->GetVertices();
    const List<Color> colors = mesh->GetColors();
    const List<int> triangles = mesh->GetTriangles(1);
    const Bounds bounds = mesh->GetBounds();

    mesh->ReleaseData();
    EXPECT_FALSE(mesh->HasDataInMemory());
    EXPECT_EQ(mesh->GetVertexCount(), 6);
    EXPECT_EQ(mesh->GetSubMeshCount(), 2);
    EXPECT_TRUE(mesh->IsDrawable());
    EXPECT_EQ(mesh->GetBounds().GetMax(), bounds.GetMax());
    EXPECT_FALSE(mesh->HasDataInMemory()) << "counts and bounds are known without the data";

    // Copied while the data is gone, so both the copy and the original have to fetch it for
    // themselves.
    const Mesh copy = *mesh;
    EXPECT_THAT(copy.GetVertices(), testing::ContainerEq(vertices)) << "a copy reads the file too";
    EXPECT_THAT(mesh->GetTriangles(1), testing::ContainerEq(triangles));
    EXPECT_TRUE(mesh->HasDataInMemory());
    EXPECT_THAT(mesh->GetColors(), testing::ContainerEq(colors));

    // A changed mesh no longer matches its file, so it keeps its data.
    mesh->SetColors(List<Color>(6, Color::red));
    mesh->ReleaseData();
    EXPECT_TRUE(mesh->HasDataInMemory());
    EXPECT_THAT(mesh->GetVertices(), testing::ContainerEq(vertices));

    // A file that changed under a mesh that let go of its data is reported, not read as if it were the same.
    WriteAsset("models/single.glb", MakeGlb(std::string(twoTriangles)));
    const Shared<Mesh> single = Resources::Load<Mesh>("single");
    ASSERT_TRUE(single);
    single->ReleaseData();
    std::string oneTriangle(twoTriangles);
    const std::string_view child = R"(, "children": [1])";
    // Without the link the second node is no longer reached from the scene, and the file holds 3
    // vertices where the mesh knew 6.
    oneTriangle.erase(oneTriangle.find(child), child.size());
    WriteAsset("models/single.glb", MakeGlb(oneTriangle));
    EXPECT_THROW(single->GetVertices(), ContentError);
}

TEST_F(MeshTest, ADamagedModelIsReportedAndNotLoaded) {
    const auto with = [](std::string_view from, std::string_view to) {
        return MakeGlb(Text::Replace(twoTriangles, from, to));
    };
    int number = 0;
    // In order: a bare header, a file cut short, 4 corners claimed where 36 bytes hold 3, a node
    // that is its own child, a mesh that does not exist, lines instead of triangles, and no
    // positions. Replacing a brace by itself changes nothing.
    for (const std::string& file :
         {std::string("glTF"), with("{", "{").substr(0, 200), with("\"count\": 3", "\"count\": 4"),
          with("\"children\": [1]", "\"children\": [0]"), with("\"mesh\": 1", "\"mesh\": 7"),
          with("\"material\": 0", "\"indices\": 0, \"mode\": 1"), with("POSITION", "NORMAL")}) {
        const std::string name = Text::Format("damaged{}", ++number);
        WriteAsset("models/" + name + ".glb", file);
        EXPECT_FALSE(Resources::Load<Mesh>(name)) << name;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".glb")));
    }
}

TEST_F(MeshTest, PrimitivesAndBakedModelsFaceTheWayTheirNormalsPoint) {
    using enum PrimitiveType;
    for (const PrimitiveType type : {Quad, Cube, Sphere, Plane}) {
        EXPECT_GT(GetWorstFacing(*Mesh::GetPrimitive(type)), 0.9f) << NameOfEnum(type);
    }
    const List<Shared<Mesh>> baked = Resources::LoadAll<Mesh>("");
    ASSERT_FALSE(baked.empty());
    // Baked normals may be smoothed away from the derived ones, so they need only lie on the same
    // side.
    EXPECT_GT(GetWorstFacing(*baked.front()), 0) << baked.front()->GetName();
}

TEST_F(MeshTest, PiecesMustCoverTheTrianglesInOrderAndGoWhenTheMeshChanges) {
    Mesh mesh(*Mesh::GetPrimitive(PrimitiveType::Cube));
    const Bounds anywhere({0, 0, 0}, {1, 1, 1});
    // Each piece gives its first index and its count of indices, and a cube has 12 * 3 = 36.
    mesh.SetPieces({{0, 12, anywhere}, {12, 24, anywhere}});
    EXPECT_THAT(mesh.GetPieces(), testing::SizeIs(2));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    const List<List<MeshPiece>> wrong = {{{0, 12, anywhere}, {18, 18, anywhere}},
                                         {{0, 12, anywhere}},
                                         {{0, 10, anywhere}, {10, 26, anywhere}},
                                         // Past the end, once the triangles are covered.
                                         {{0, 36, anywhere}, {0, 12, anywhere}},
                                         {{0, 36, anywhere}, {36, 0, anywhere}}};
    // The first three leave a gap from 12 to 18, stop at 12, and split a triangle at index 10. Any
    // fault drops all the pieces, so none of an earlier list survives.
    for (const List<MeshPiece>& pieces : wrong) {
        mesh.SetPieces(pieces);
        EXPECT_THAT(mesh.GetPieces(), testing::IsEmpty());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("drawn whole")));
    }

    mesh.SetPieces({{0, 36, anywhere}});
    // Six indices remain, so the next piece has to cover 6, not 36.
    mesh.SetTriangles(List<int>(mesh.GetTriangles().begin(), mesh.GetTriangles().begin() + 6));
    EXPECT_THAT(mesh.GetPieces(), testing::IsEmpty());
    mesh.SetPieces({{0, 6, anywhere}});
    // Even the same vertices drop the pieces: setting them is enough, with no comparison made.
    mesh.SetVertices(mesh.GetVertices());
    EXPECT_THAT(mesh.GetPieces(), testing::IsEmpty()) << "their bounds would no longer hold";
}
