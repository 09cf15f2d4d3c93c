/*
 * Follows falling debris through its ways to end: below a kill height, at rest under water, or
 * broken on land with its pieces living on. References are taken while the objects exist and then
 * turn false, which is how the tests see a removal.
 */
#include "effects/destruction/debris.h"

#include "support/game_test.h"

namespace {

using DebrisTest = GameTest;

TEST_F(DebrisTest, FallsFromThePoseItWasHandedUntilTheKillHeight) {
    const Ref debris = Spawn<Debris>("components: {Debris: {spinLimitScale: 0}}");
    debris->SetFallSpeed(1);
    debris->SetStartRotation(Quaternion::Euler(0, 90, 0));
    debris->SetShrinkFactor(0.25f);
    RunSeconds(2);
    const Transform& pose = debris->GetTransform();
    EXPECT_NEAR(pose.GetPosition().y, -8, 0.1f);
    // A yaw of 90 degrees turns forward to +x, so drift along the piece's own heading shows up
    // here.
    EXPECT_GT(pose.GetPosition().x, 0.1f);
    // Shrinking is exponential: a factor of 0.25 over 2 s gives exp(-0.5), about 0.61.
    EXPECT_NEAR(pose.GetLocalScale().x, std::exp(-0.5f), 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(debris);
}

TEST_F(DebrisTest, ANegativeSpinLimitMakesThePieceShudderFromFrameToFrame) {
    // The limit about z comes out at -720 degrees a second, and is left so.
    Random::SetSource(
        [draws = List<float>{0, 0, 0.9f}, next = 0]() mutable { return next < draws.Count() ? draws[next++] : 0.5f; });
    const Ref debris = Spawn<Debris>("components: {Debris: {spinLimitScale: [0, 0, 720], spinAccel: 0, gravity: 0}}");
    List<float> roll;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        roll.push_back(Mathf::DeltaAngle(0, debris->GetTransform().GetEulerAngles().z));
    }
    for (int frame = 2; frame < roll.Count(); ++frame) {
        // 720 degrees a second is 12 degrees in a frame of 1/60 s. Matching the angle of two
        // frames ago shows that the piece flips between two poses and doesn't turn on.
        EXPECT_NEAR(std::abs(roll[frame] - roll[frame - 1]), 12, 1e-3) << frame;
        EXPECT_NEAR(roll[frame], roll[frame - 2], 1e-3) << frame;
    }
}

TEST_F(DebrisTest, SplashesOnceAndSinksSlowlyInWater) {
    Spawn("{layer: Water, position: [0, -7, 0], components: {BoxCollider: {size: [20, 10, 20]}}}");
    const Ref wreck = Spawn("prefab: debris/wreck");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("splash(Clone)")); }, 2));
    // Taken in the frame in which the splash appears, so the sinking below is measured from the
    // water's surface.
    const float surface = wreck->GetTransform().GetPosition().y;
    RunSeconds(4);
    EXPECT_NEAR(surface - wreck->GetTransform().GetPosition().y, 1.3f, 0.15f);
    RunSeconds(1.1f);
    EXPECT_FALSE(wreck) << "at rest, and no camera sees it";
}

TEST_F(DebrisTest, PiecesOutliveAWreckThatBreaksOnLand) {
    Spawn("{layer: Scenery, position: [0, -2, 0], components: {BoxCollider: {size: [20, 1, 20]}}}");
    const Ref wreck =
        Spawn("{prefab: debris/wreck, components: {Debris: {pieces: [./Wing]}}, children: [{name: Wing}]}");
    // Held before the wreck breaks, since the path through the wreck is gone afterwards.
    const Ref wing = wreck->GetTransform().Find("Wing");
    ASSERT_TRUE(RunUntil([&] { return !wreck; }, 1.5f));
    ASSERT_TRUE(wing);
    EXPECT_TRUE(wing->GetComponent<Debris>());
}

}  // namespace
