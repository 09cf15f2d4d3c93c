/*
 * Moves a target and checks where its shadow ends up, for two kinds of follower. Follow spawns the
 * pair, keeps the target in the fixture and returns the shadow. The followers work per frame, so
 * frames are run between a move and its check.
 */
#include "effects/shadows/shadow_followers.h"

#include <fmt/format.h>

#include "support/game_test.h"

namespace {

class ShadowFollowerTest : public GameTest {
protected:
    /// A target and its shadow, which follows with these fields.
    Transform& Follow(const std::string& follower, const std::string& fields) {
        GameObject& pair = Spawn(fmt::format(
            "children: [{{name: Target}}, {{name: Shadow, components: {{{}: {{{}}}}}}}]", follower, fields));
        target = *pair.GetTransform().Find("Target");
        return *pair.GetTransform().Find("Shadow");
    }

    Ref<Transform> target;
};

TEST_F(ShadowFollowerTest, StaysOnTheGroundUnlessTheTargetGoesLower) {
    Transform& shadow = Follow("ShadowFollower", "firstTarget: ../Target, positionOffset: [0.5, 0, 1]");
    for (const auto& [height, expected] : {std::pair{3.0f, 0.0f}, {-1.0f, -1.0f}}) {
        target->SetPosition({2, height, 4});
        target->SetEulerAngles({0, 90, 0});
        RunFrames();
        // The offset is added along the world's axes, 2 + 0.5 and 4 + 1, although the target is
        // turned by 90 degrees. The height is the lower of the ground, 0, and the target.
        EXPECT_THAT(shadow.GetPosition(), IsNear(Vector3{2.5f, expected, 5}));
        EXPECT_NEAR(shadow.GetEulerAngles().y, 90, 1e-3f);
    }
}

TEST_F(ShadowFollowerTest, NarrowsAsTheTargetRollsAwayFromTenDegrees) {
    Transform& shadow = Follow("ShadowFollower", "firstTarget: ../Target, bankScaling: true");
    // The width is 1 less the angle from 10 degrees over 180: at 100 it is 1 - 90 / 180 = 0.5, and
    // 350 counts as -10, so 20 away and about 0.89.
    for (const auto& [roll, width] : {std::pair{10.0f, 1.0f}, {100.0f, 0.5f}, {350.0f, 1 - 20 / 180.0f}}) {
        target->SetEulerAngles({0, 0, roll});
        RunFrames();
        EXPECT_NEAR(shadow.GetLocalScale().x, width, 1e-4f) << roll;
    }
}

TEST_F(ShadowFollowerTest, APlacedOnceShadowStaysWhereItWasPut) {
    Transform& shadow = Follow("ShadowFollower", "firstTarget: ../Target, once: true, keepTargetHeight: true");
    target->SetPosition({1, 2, 3});
    RunFrames();
    target->SetPosition({5, 5, 5});
    RunFrames();
    EXPECT_THAT(shadow.GetPosition(), IsNear(Vector3{1, 2, 3}));
}

TEST_F(ShadowFollowerTest, AGroundShadowFallsAheadOfAndBelowItsTarget) {
    Transform& shadow = Follow("GroundShadowFollower", "target: ../Target");
    target->SetPosition({0, 4, 0});
    RunFrames();
    // The ray down and ahead meets the ground after 4 * sqrt 2, taken along the half-length reach.
    const float halfway = 2 * std::sqrt(2.0f);
    EXPECT_THAT(shadow.GetPosition(), IsNear(Vector3{0, 4 - halfway, halfway}));
    // For a target below the ground the shadow stays at height 0, straight above it.
    target->SetPosition({0, -1, 0});
    RunFrames();
    EXPECT_THAT(shadow.GetPosition(), IsNear(Vector3{0, 0, 0}));
}

}  // namespace
