/*
 * Moves a rider along a straight three-point path and checks its time, state and position. The
 * time curve turns the follower's time into a place on the path, so speed and endTime can be
 * negative if the curve has keys there. On reaching the end time the follower stops and disables
 * itself; Play rewinds it, but time moves again after it is enabled.
 */
#include "effects/motion/path_follower.h"

#include "support/game_test.h"

namespace {

class PathFollowerTest : public GameTest {
protected:
    PathFollower& SpawnFollower(const std::string& fields) {
        return Spawn<PathFollower>(
            "children: [{name: Path, components: {PathStrip: {}}, children: [{position: [0, 0, 0]}, {position: [2, 0, "
            "0]}, {position: [4, 0, 0]}]}, {name: Rider, components: {PathFollower: {path: ../Path, faceMotion: true, "
            "playOnStart: true, " +
            fields + "}}}]");
    }
};

TEST_F(PathFollowerTest, StopsAtItsEndTimeFromEitherSide) {
    // The second case mirrors the first: time runs from 0 to -2, but the curve still rises towards
    // 0.5, so the rider faces and travels the same way.
    for (const char* fields : {"speed: 1, endTime: 2, timeCurve: [[0, 0], [4, 1]]",
                               "speed: -1, endTime: -2, timeCurve: [[-4, 1], [0, 0]]"}) {
        PathFollower& follower = SpawnFollower(fields);
        RunSeconds(1);
        EXPECT_EQ(follower.GetState(), PathFollower::State::Playing) << fields;
        EXPECT_THAT(follower.GetTransform().GetForward(), IsNear(Vector3::right)) << fields;
        RunSeconds(1.5f);
        EXPECT_EQ(follower.GetState(), PathFollower::State::Stopped) << fields;
        EXPECT_FALSE(follower.IsEnabled());
        // After 2.5 seconds the time is held at exactly 2, not at the last frame's overshoot.
        EXPECT_FLOAT_EQ(std::abs(follower.GetTime()), 2);
        // The curve's value for exactly the end time is halfway.
        EXPECT_THAT(follower.GetTransform().GetPosition(), IsNear({2, 0, 0}, 1e-5f)) << fields;
        // Path and rider are siblings, so the parent is destroyed to remove both before the next
        // case.
        DestroyImmediate(follower.GetTransform().GetParent()->GetGameObject());
    }
}

TEST_F(PathFollowerTest, PlaysAgainFromTheStartOnlyOnceEnabled) {
    PathFollower& follower = SpawnFollower("endTime: 0.5, timeCurve: [[0, 0], [4, 1]]");
    RunSeconds(1);
    follower.Play();
    RunSeconds(0.2f);
    EXPECT_FALSE(follower.IsEnabled());
    EXPECT_FLOAT_EQ(follower.GetTime(), 0);

    follower.SetEnabled(true);
    RunSeconds(0.2f);
    EXPECT_NEAR(follower.GetTime(), 0.2f, 0.02f);
    follower.Pause();
    RunSeconds(0.2f);
    EXPECT_NEAR(follower.GetTime(), 0.2f, 0.02f);
}

TEST_F(PathFollowerTest, WithoutAPathItSaysSo) {
    Spawn("components: {PathFollower: {}}");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no path")));
}

}  // namespace
