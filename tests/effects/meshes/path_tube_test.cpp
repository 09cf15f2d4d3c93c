/*
 * Spawns a tube around a path and checks its rings in the tube's own space. The mesh exists but
 * stays empty until the level begins, and afterwards follows the control points as they move.
 * Path, controls and tube hang under one parent, so that references such as ../Path resolve.
 */
#include "effects/meshes/path_tube.h"

#include "platform/graphics/mesh.h"
#include "support/field_test.h"

namespace {

class PathTubeTest : public FieldTest {
protected:
    /// The path's children lie on x = 0; the control points, a unit to the right.
    PathTube& SpawnTube(float x) {
        return Spawn<PathTube>(
            "children: [{name: Path, components: {PathStrip: {}}, children: [{position: [0, 0, 0]}, {position: [0, 0, "
            "2]}, {position: [0, 0, 4]}]}, {name: Controls, children: [{name: A, position: [1, 0, 0]}, {name: B, "
            "position: [1, 0, 2]}, {name: C, position: [1, 0, 4]}]}, {name: Tube, position: [" +
            Text::FromFloat(x) +
            ", 0, 0], components: {MeshRenderer: {}, PathTube: {path: ../Path, controlPoints: [../Controls/A, "
            "../Controls/B, ../Controls/C], radius: 2, radiusCurve: [[0, 1], [1, 0.5]]}}}]");
    }
};

TEST_F(PathTubeTest, RingsTheCurveOfItsControlPointsWhileTheLevelRuns) {
    Prepare();
    const PathTube& tube = SpawnTube(3);
    RunFrames();
    EXPECT_EQ(tube.GetMesh()->GetVertexCount(), 0);

    Begin();
    RunFrames();
    const Mesh& mesh = *tube.GetMesh();
    // Room for eleven rings of five vertices, the fifth closing a ring on its first with u = 1.
    // Nine bands of four quads join ten rings, 9 * 4 * 6 = 216 indices, and vertex 50 stays at
    // zero.
    EXPECT_EQ(mesh.GetVertexCount(), 55);
    EXPECT_EQ(mesh.GetTriangles().Count(), 216);
    EXPECT_EQ(List<int>(mesh.GetTriangles().begin(), mesh.GetTriangles().begin() + 12),
              (List<int>{0, 1, 5, 6, 5, 1, 1, 2, 6, 7, 6, 2}));
    // Relative to the tube, which stands two units to the right of the control points.
    const std::tuple<int, Vector3, Vector2> cases[] = {
        {0, {0, 0, 0}, {0, 0}},   {1, {-2, 0, 2}, {0.25f, 0}},  {4, {0, 0, 0}, {1, 0}},
        {45, {-1, 0, 4}, {0, 1}}, {46, {-2, 0, 5}, {0.25f, 1}}, {50, {0, 0, 0}, {0, 0}},
    };
    // Vertex 46 is a quarter turn round the tenth ring: radius 2 * 0.5 = 1 about (1, 0, 4) gives
    // (1, 0, 5), which is (-2, 0, 5) from the tube at x = 3.
    for (const auto& [index, position, uv] : cases) {
        EXPECT_THAT(mesh.GetVertices()[index], IsNear(position, 1e-4f)) << index;
        EXPECT_THAT(mesh.GetUv()[index], IsNear(uv, 1e-5f)) << index;
    }

    // The reference taken above still serves, because the same mesh is updated: C moves by 2, so z
    // goes from 5 to 7.
    GameObject::Find("Controls/C")->GetTransform().SetPosition({1, 0, 6});
    RunFrames();
    EXPECT_THAT(mesh.GetVertices()[46], IsNear({-2, 0, 7}, 1e-4f));
}

}  // namespace
