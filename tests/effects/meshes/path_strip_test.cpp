/*
 * Spawns PathStrip components from scene text, lets frames run and compares the curve, and the
 * mesh laid along it, with known numbers. Child objects supply the curve's points; with
 * buildOnStart the finished mesh ends up on the MeshRenderer, where MeshOf picks it up. PointAt
 * answers without a mesh. Results are read after RunFrames, which gives a new strip the chance to
 * start.
 */
#include "effects/meshes/path_strip.h"

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

template <class T>
List<T> Part(const List<T>& list, int from, int count) {
    return List<T>(list.begin() + from, list.begin() + from + count);
}

class PathStripTest : public GameTest {
protected:
    /// Children at the given local positions.
    PathStrip& SpawnStrip(const List<Vector3>& points, const std::string& fields = "",
                          const std::string& placement = "") {
        std::string children;
        for (const Vector3 point : points) {
            children += "{position: [" + Text::FromFloat(point.x) + ", " + Text::FromFloat(point.y) + ", " +
                        Text::FromFloat(point.z) + "]}, ";
        }
        // The fields land inside PathStrip's braces, but the placement stands in front of the
        // components key, so it must bring its own trailing comma, as in "position: [5, 2, 0], ".
        return Spawn<PathStrip>("{" + placement + "components: {MeshRenderer: {}, PathStrip: {" + fields +
                                "}}, children: [" + children + "]}");
    }
    // Needs a strip that has built its mesh, as the pointer is followed without a check.
    static const Mesh& MeshOf(const PathStrip& strip) { return *strip.GetComponent<MeshRenderer>()->GetSharedMesh(); }
};

TEST_F(PathStripTest, FollowsAHermiteCurveThroughItsChildren) {
    // Three children make two segments, so t = 0.25 is the middle of the first. With end tangents
    // (1.5, 0, 0) and (1.06066, 0, 1.06066) that is (0.5, 0, 0) plus an eighth of their
    // difference: (0.554917, 0, -0.132583). For t = 1.5 or -1 the curve stays on its last or first
    // child.
    const List<Vector3> bend{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const std::tuple<List<Vector3>, const char*, float, Vector3> cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "", 0.5f, {1, 0, 0}},
        {bend, "", 0.25f, {0.554917f, 0, -0.132583f}},
        {bend, "", 0.75f, {1.132583f, 0, 0.445083f}},
        {bend, "smoothingPasses: 1", 0.25f, {0.574334f, 0, -0.113166f}},
        {bend, "", 1.5f, {1, 0, 1}},
        {bend, "", -1, {0, 0, 0}},
        // Coincident children make a curve that stays put rather than one of no numbers.
        {{{2, 0, 0}, {2, 0, 0}}, "", 0.5f, {2, 0, 0}},
        {{{2, 0, 0}}, "", 0.5f, {2, 0, 0}},
    };
    for (const auto& [points, fields, t, expected] : cases) {
        const PathStrip& strip = SpawnStrip(points, fields);
        RunFrames();
        EXPECT_THAT(strip.PointAt(t), IsNear(expected, 1e-5f)) << fields << ' ' << t;
    }
}

TEST_F(PathStripTest, LaysAFlatStripAlongTheCurve) {
    // The strip stands at (5, 2, 0), yet its first vertices lie at x = 0: the mesh is in local
    // space.
    PathStrip& strip = SpawnStrip({{0, 0, 0}, {1, 0, 0}}, "buildOnStart: true", "position: [5, 2, 0], ");
    RunFrames();
    const Mesh& mesh = MeshOf(strip);
    // Ten segments of four vertices and two triangles: 10 * 4 = 40 and 10 * 6 = 60.
    EXPECT_EQ(mesh.GetVertexCount(), 40);
    EXPECT_EQ(mesh.GetTriangles().Count(), 60);
    // The end tangents are 1.5 and 0.75 along x, so the curve starts fast: at a tenth it is at 0.14275.
    const List<Vector3> firstSegment{{0, 0, 0.05f}, {0, 0, -0.05f}, {0.14275f, 0, 0.05f}, {0.14275f, 0, -0.05f}};
    for (int i = 0; i < 4; ++i) EXPECT_THAT(mesh.GetVertices()[i], IsNear(firstSegment[i], 1e-5f)) << i;
    // Neighbouring segments repeat their common edge instead of sharing vertices, which lets a
    // segment carry texture coordinates of its own.
    EXPECT_EQ(mesh.GetVertices()[4], mesh.GetVertices()[2]);
    EXPECT_THAT(mesh.GetVertices()[39], IsNear({1, 0, -0.05f}, 1e-5f));
    EXPECT_EQ(Part(mesh.GetTriangles(), 0, 12), (List<int>{0, 3, 1, 2, 3, 0, 4, 7, 5, 6, 7, 4}));
    EXPECT_EQ(Part(mesh.GetUv(), 4, 4), (List<Vector2>{{0, 0.1f}, {1, 0.1f}, {0, 0.2f}, {1, 0.2f}}));
    EXPECT_THAT(mesh.GetNormals(), testing::Each(Vector3::up));
}

TEST_F(PathStripTest, TurnsItsCrossSectionTowardEitherSide) {
    for (const float end : {-1.0f, 1.0f}) {
        const PathStrip& strip = SpawnStrip({{0, 0, 0}, {end, 0, 0}}, "buildOnStart: true, segmentLength: 0.5");
        RunFrames();
        const Mesh& mesh = MeshOf(strip);
        // Vertex 0 lies to the left of the travel, so its z changes sign with the direction while
        // the normals stay up.
        EXPECT_THAT(mesh.GetVertices()[0], IsNear({0, 0, 0.05f * end})) << end;
        EXPECT_THAT(mesh.GetNormals(), testing::Each(Vector3::up)) << end;
        DestroyImmediate(strip.GetGameObject());
    }
}

TEST_F(PathStripTest, TilesEveryNthSegmentWithItsOtherRectangle) {
    const PathStrip& strip =
        SpawnStrip({{0, 0, 0}, {1, 0, 0}},
                   "buildOnStart: true, uvMode: Tiles, uvRect: [0, 0, 0.5, 1], uvRectAlternate: [0.5, 0, 0.5, 1], "
                   "alternateEvery: 3");
    RunFrames();
    const Mesh& mesh = MeshOf(strip);
    List<int> alternate;
    for (int j = 0; j < 10; ++j) {
        // Vertex 4 * j opens segment j, and its u is the left edge of the rectangle in use: 0.5
        // for the alternate, 0 for the other.
        if (mesh.GetUv()[4 * j] == Vector2(0.5f, 0)) alternate.push_back(j);
    }
    EXPECT_EQ(alternate, (List<int>{0, 3, 6, 9}));
    EXPECT_EQ(Part(mesh.GetUv(), 4, 4), (List<Vector2>{{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}}));
    // The second set ignores the tiles and runs on along the strip by 0.1 a segment, so segment 1
    // ends at 0.2.
    EXPECT_EQ(mesh.GetUv2()[6], Vector2(0, 0.2f));
}

TEST_F(PathStripTest, BuildsNothingFromTooLittle) {
    PathStrip& strip = SpawnStrip({{0, 0, 0}, {1, 0, 0}}, "segmentLength: 2");
    RunFrames();
    // A segment length of 2 does not fit between children one unit apart; the result is an empty
    // mesh, not null.
    const Shared<Mesh> empty = strip.BuildMesh(0, 0.1f, 2, {}, {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetVertexCount(), 0);

    // One child gives a point but no length, and the renderer is left without a mesh.
    PathStrip& lone = SpawnStrip({{0, 0, 0}}, "buildOnStart: true");
    RunFrames();
    EXPECT_FALSE(lone.GetComponent<MeshRenderer>()->GetSharedMesh());

    PathStrip& bare = Add<PathStrip>();
    bare.ApplyMesh();
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
}

}  // namespace
