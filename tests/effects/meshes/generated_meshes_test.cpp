/*
 * Has components build meshes and line points in code, then compares them with geometry worked out
 * by hand. The tests call the generator directly, or move the object and run frames.
 */
#include "effects/meshes/line_mesh.h"
#include "effects/meshes/radial_fill_mesh.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

using GeneratedMeshesTest = GameTest;

const Mesh& MeshOf(const Component& component) { return *component.GetComponent<MeshRenderer>()->GetSharedMesh(); }

/// Of the faces that are seen from -z.
float FrontArea(const Mesh& mesh) {
    float area = 0;
    const auto corner = [&](int index) { return mesh.GetVertices()[mesh.GetTriangles()[index]]; };
    for (int i = 0; i < mesh.GetTriangles().Count(); i += 3) {
        // Half the cross product is the triangle's area. Its z is negative for a face seen from
        // -z, so subtracting makes that face count as positive and a reversed one as negative.
        area -= Vector3::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).z / 2;
    }
    return area;
}

TEST_F(GeneratedMeshesTest, ARadialFillCoversItsShareOfTheSquare) {
    auto& fill = Spawn<RadialFillMesh>("components: {MeshRenderer: {}, RadialFillMesh: {}}");
    for (const float amount : {0.1f, 0.25f, 1.0f, 0.6f, -1.0f}) {
        fill.SetFill(amount);
        // The square has area 1, so the area equals the fill. Fills are held to 0 to 0.99: 1 gives
        // 0.99 and -1 gives 0.
        EXPECT_NEAR(FrontArea(MeshOf(fill)), Mathf::Clamp(amount, 0, 0.99f), 1e-5f);
    }
    fill.SetFill(0.125f);
    // An eighth ends at the middle of the left side, as 0.5 * 0.5 / 2 = 0.125.
    EXPECT_EQ(MeshOf(fill).GetVertices()[2], Vector3(-0.5f, 0, 0));
}

TEST_F(GeneratedMeshesTest, ALineMeshShowsOnlyWithTwoPoints) {
    auto& line = Spawn<LineMesh>("components: {MeshRenderer: {}, LineMesh: {}}");
    EXPECT_FALSE(line.GetGameObject().IsActiveSelf());
    line.Regenerate({{Vector3::zero}, {Vector3::right}, {Vector3::forward}});
    // Three points make two segments of four vertices.
    EXPECT_EQ(MeshOf(line).GetVertexCount(), 8);

    line.Regenerate({{Vector3::zero}, {Vector3(0, 0, 2), 0.5f}});
    EXPECT_TRUE(line.GetGameObject().IsActiveSelf());
    // The half-width is 1 at the first point and 0.5 at the second, to either side along x.
    EXPECT_EQ(MeshOf(line).GetVertices(), (List<Vector3>{{1, 0, 0}, {0.5f, 0, 2}, {-1, 0, 0}, {-0.5f, 0, 2}}));
    EXPECT_EQ(MeshOf(line).GetTriangles(), (List<int>{2, 3, 1, 2, 1, 0}));
    line.Regenerate({});
    EXPECT_FALSE(line.GetGameObject().IsActiveSelf());
}

TEST_F(GeneratedMeshesTest, ATrailLagsBehindAndThenStraightens) {
    auto& line = Spawn<LineRenderer>("components: {LineRenderer: {}, LineTrail: {pointCount: 1, drift: [0, 0, -1]}}");
    RunFrames(2);
    line.GetTransform().SetPosition({2, 0, 0});
    RunFrames();
    // Points are relative to the object: it moved by 2, so the last point lags at -2.
    EXPECT_EQ(line.GetPosition(2), Vector3(-2, 0, -2));
    RunFrames(2);
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 0, -2));
}

}  // namespace
