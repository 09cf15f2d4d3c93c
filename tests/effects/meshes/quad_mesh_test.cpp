/*
 * Spawns quads from text fields and checks the corners, texture coordinates, normals and colours
 * of the mesh on their renderer. The orientation names the directions of the quad's width and
 * height; the pivot names the part of it that lies at the origin. The first mesh is there once
 * frames have run, and the last test changes fields and calls Build to apply them.
 */
#include "effects/meshes/quad_mesh.h"

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

class QuadMeshTest : public GameTest {
protected:
    QuadMesh& SpawnQuad(const std::string& fields) {
        return Spawn<QuadMesh>("components: {MeshRenderer: {}, QuadMesh: {" + fields + "}}");
    }
    static const Mesh& MeshOf(const QuadMesh& quad) { return *quad.GetComponent<MeshRenderer>()->GetSharedMesh(); }
};

TEST_F(QuadMeshTest, LiesInItsPlaneAroundItsPivot) {
    // Upper left, upper right, lower left, lower right, for a quad two wide and one high.
    const std::tuple<const char*, const char*, List<Vector3>> cases[] = {
        {"RightUp", "TopLeft", {{0, 0, 0}, {2, 0, 0}, {0, -1, 0}, {2, -1, 0}}},
        {"RightUp", "Centre", {{-1, 0.5f, 0}, {1, 0.5f, 0}, {-1, -0.5f, 0}, {1, -0.5f, 0}}},
        {"RightUp", "BottomRight", {{-2, 1, 0}, {0, 1, 0}, {-2, 0, 0}, {0, 0, 0}}},
        {"RightUp", "Top", {{-1, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {1, -1, 0}}},
        {"LeftUp", "Left", {{0, 0.5f, 0}, {-2, 0.5f, 0}, {0, -0.5f, 0}, {-2, -0.5f, 0}}},
        {"ForwardUp", "Right", {{0, 0.5f, -2}, {0, 0.5f, 0}, {0, -0.5f, -2}, {0, -0.5f, 0}}},
        {"BackUp", "Bottom", {{0, 1, 1}, {0, 1, -1}, {0, 0, 1}, {0, 0, -1}}},
        {"RightForward", "TopRight", {{-2, 0, 0}, {0, 0, 0}, {-2, 0, -1}, {0, 0, -1}}},
        {"RightBack", "BottomLeft", {{0, 0, -1}, {2, 0, -1}, {0, 0, 0}, {2, 0, 0}}},
    };
    // LeftUp with pivot Left shows that the sides are the quad's own: its width runs towards -x,
    // so the left edge is at x = 0 and the right one at -2. Whole and half units have exact
    // floats, hence the plain comparison.
    for (const auto& [orientation, pivot, corners] : cases) {
        const QuadMesh& quad =
            SpawnQuad(std::string("orientation: ") + orientation + ", pivot: " + pivot + ", size: [2, 1]");
        RunFrames();
        EXPECT_EQ(MeshOf(quad).GetVertices(), corners) << orientation << ' ' << pivot;
        EXPECT_EQ(MeshOf(quad).GetTriangles(), (List<int>{0, 1, 2, 2, 1, 3}));
    }
}

TEST_F(QuadMeshTest, MapsItsTextureRectangleAndKeepsTheWholeSquareForTheSecondSet) {
    const QuadMesh& quad = SpawnQuad("orientation: RightUp, uvRect: [0.5, 0, 0.5, 1]");
    RunFrames();
    // The rectangle is x, y, width and height, so u runs from 0.5 to 0.5 + 0.5 = 1 across the
    // quad.
    EXPECT_EQ(MeshOf(quad).GetUv(), (List<Vector2>{{0.5f, 1}, {1, 1}, {0.5f, 0}, {1, 0}}));
    EXPECT_EQ(MeshOf(quad).GetUv2(), (List<Vector2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    // A quad facing the camera, that is -z, shows its front.
    EXPECT_THAT(MeshOf(quad).GetNormals(), testing::Each(Vector3::back));
}

TEST_F(QuadMeshTest, RebuildsItsOwnMeshInPlace) {
    QuadMesh& quad = SpawnQuad("orientation: RightUp, useColour: true, colour: '#ff0000'");
    RunFrames();
    // Build refills this same mesh, so a pointer taken before it sees the new corners.
    const Mesh* built = &MeshOf(quad);
    quad.useColour = false;
    quad.size = {4, 4};
    quad.Build();
    EXPECT_EQ(&MeshOf(quad), built);
    EXPECT_EQ(built->GetVertices()[3], Vector3(2, -2, 0));
    // With useColour off, Build leaves the colours written earlier in place instead of clearing
    // them.
    EXPECT_THAT(built->GetColors(), testing::Each(Color::red));

    // For the value 6 Build leaves the corners alone; a size of 1 would have put vertex 3 at (0.5,
    // -0.5, 0).
    quad.orientation = static_cast<QuadMesh::Orientation>(6);
    quad.size = {1, 1};
    quad.Build();
    EXPECT_EQ(built->GetVertices()[3], Vector3(2, -2, 0));
}

}  // namespace
