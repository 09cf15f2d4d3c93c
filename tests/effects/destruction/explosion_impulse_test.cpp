/*
 * Sends explosion waves and direct pushes at scenery and watches it lean and settle. A receiver is
 * enabled only while it has a push to work through, so its enabled flag serves as the sign of
 * rest.
 */
#include "effects/destruction/explosion_impulse.h"

#include "effects/destruction/impulse_receiver.h"
#include "support/combat_test.h"
#include "world/game_camera.h"

namespace {

using ExplosionImpulseTest = CombatTest;

TEST_F(ExplosionImpulseTest, SceneryLeansAwayWhenTheWaveArrivesAndThenSettles) {
    Spawn("components: {ExplosionImpulse: {presetLevel2: {radius: 4, intensity: 1, waveSpeed: 4}}}");
    auto& near = Spawn<ImpulseReceiver>("{position: [2, -3, 0], components: {ImpulseReceiver: {}}}");
    auto& far = Spawn<ImpulseReceiver>("{position: [4, 0, 0], components: {ImpulseReceiver: {}}}");
    GameCamera::Instance->distanceStep = 0;
    RunFrames();
    // Only level 2 was given a preset, so an explosion of level 5 disturbs nothing.
    ExplosionImpulse::GetInstance().Explode(5, {});
    EXPECT_FALSE(near.IsEnabled());

    Spawn("components: {ImpulseSource: {level: 2}}");
    // Height doesn't count for the distance: near is 2 away across the plane, and at speed 4 the
    // wave needs 0.5 s. At 0.45 s it still stands upright, and at 0.8 s it leans. Far sits exactly
    // on the radius of 4 and is not reached.
    RunSeconds(0.45f);
    EXPECT_FALSE(far.IsEnabled());
    EXPECT_EQ(near.GetTransform().GetUp(), Vector3::up);
    RunSeconds(0.35f);
    EXPECT_NEAR(near.GetTransform().GetUp().x, 0.04f, 0.025f);
    EXPECT_TRUE(RunUntil([&] { return !near.IsEnabled(); }, 5));
    EXPECT_THAT(near.GetTransform().GetUp(), IsNear(Vector3::up, 0.01f));
}

TEST_F(ExplosionImpulseTest, NoPushLeavesSceneryStuckAtTheEndOfItsSwing) {
    auto& receiver = Spawn<ImpulseReceiver>("components: {ImpulseReceiver: {}}");
    GameCamera::Instance->distanceStep = 0;
    RunFrames();
    // One receiver takes all 40 strengths in turn, so any lean left over by one push would carry
    // into the next and show up in the check.
    for (int percent = 1; percent <= 40; ++percent) {
        receiver.Push(Vector3::right, percent / 100.0f, 0);
        ASSERT_TRUE(RunUntil([&] { return !receiver.IsEnabled(); }, 5));
        EXPECT_THAT(receiver.GetTransform().GetUp(), IsNear(Vector3::up, 0.002f)) << percent;
    }
}

}  // namespace
