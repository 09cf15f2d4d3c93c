/*
 * Moves the tip of a fan and checks the mesh and the point history that follow from it. The first
 * vertex is the hub at the space's origin and the others run from the newest point to the oldest.
 */
#include "effects/meshes/fan_trail.h"

#include "platform/graphics/mesh_renderer.h"
#include "support/game_test.h"

namespace {

class FanTrailTest : public GameTest {
protected:
    FanTrail& SpawnFan(int pointCount, int shiftInterval) {
        return Spawn<FanTrail>(
            "{position: [1, 0, 0], components: {MeshRenderer: {}, FanTrail: {space: ., target: "
            "./Tip, meshRenderer: ., pointCount: " +
            std::to_string(pointCount) + ", shiftInterval: " + std::to_string(shiftInterval) +
            "}}, children: [{name: Tip, position: [0, 0, 1]}]}");
    }
    static const Mesh& MeshOf(const FanTrail& fan) { return *fan.GetComponent<MeshRenderer>()->GetSharedMesh(); }
    static Transform& TipOf(const FanTrail& fan) { return *fan.GetTransform().Find("Tip"); }
};

TEST_F(FanTrailTest, FadesFromTheNewestPointToTheOldest) {
    const FanTrail& fan = SpawnFan(3, 1);
    RunFrames();
    const float first = 1 - 1.0f / 3, second = 1 - 2.0f / 3;
    EXPECT_EQ(
        MeshOf(fan).GetColors(),
        (List<Color>{{1, 1, 1, 0}, {first, first, first, first}, {second, second, second, second}, Color::clear}));
    // Three points and the hub make four vertices. The first triangle, 0 1 0, has no area; the
    // other two join neighbouring points to the hub.
    EXPECT_EQ(MeshOf(fan).GetTriangles(), (List<int>{0, 1, 0, 0, 2, 1, 0, 3, 2}));
    // In the space's own coordinates, from its origin.
    EXPECT_EQ(MeshOf(fan).GetVertices(), (List<Vector3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}));
}

TEST_F(FanTrailTest, StepsItsHistoryEveryIntervalOfFrames) {
    for (const int interval : {1, 3}) {
        const FanTrail& fan = SpawnFan(4, interval);
        RunFrames();
        List<int> steps;
        for (int frame = 1; frame <= 6; ++frame) {
            TipOf(fan).SetPosition({static_cast<float>(frame), 0, 0});
            // Copied before the frame runs. The tip has a new place in each frame, so a step must
            // change the front entry.
            const Vector3 newest = fan.GetHistory().front();
            RunFrames();
            if (fan.GetHistory().front() != newest) steps.push_back(frame);
        }
        // With an interval of 3 the steps fall on frames 2 and 5, three apart; the frame run
        // before the loop counts towards the first.
        EXPECT_EQ(steps, interval == 1 ? (List<int>{1, 2, 3, 4, 5, 6}) : (List<int>{2, 5})) << interval;
        EXPECT_THAT(fan.GetHistory(), testing::SizeIs(4));
        DestroyImmediate(fan.GetGameObject());
    }
}

TEST_F(FanTrailTest, AResetCollapsesTheFanOntoTheTarget) {
    FanTrail& fan = SpawnFan(3, 1);
    RunFrames();
    for (const float x : {2.0f, 3.0f}) {
        TipOf(fan).SetPosition({x, 0, 0});
        RunFrames();
    }
    fan.ResetHistory();
    RunFrames();
    // The tip's world x of 3 is 2 from the fan at x = 1, and the three points all take it.
    EXPECT_EQ(MeshOf(fan).GetVertices(), (List<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}}));
}

}  // namespace
