/*
 * Checks small gameplay pieces that act on contact, position or time: a damaging volume, scenery
 * removed behind the camera, a unit removed by a timer and a runner that hosts routines. The tests
 * place objects relative to the ship or the camera, step frames and look at what is left. A Ref
 * turns false once its object is destroyed, which is how removal is seen.
 */
#include "effects/destruction/timed_unit_destruct.h"
#include "effects/lifetime/coroutine_runner.h"
#include "support/unit_test.h"

namespace {

using GameplayTriggersTest = UnitTest;

TEST_F(GameplayTriggersTest, ADamageVolumeHurtsOnlyInFramesAfterItSawTheShip) {
    GameObject& zone = Spawn(R"(
layer: Zones
components:
  BoxCollider: {size: [3, 3, 3], isTrigger: true}
  DamageTrigger: {damagePerSecond: 6}
)");
    zone.GetTransform().SetPosition(ship->GetPosition());
    List<float> losses;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = ship->GetHealth();
        RunFrames();
        losses.push_back(before - ship->GetHealth());
    }
    const int hurtFrames = std::ranges::count_if(losses, [](float loss) { return loss > 0; });
    // Sixty frames last a second, in which physics takes 50 steps; a step that sees the ship
    // allows one frame of damage. The phase between the two can shift the count by one.
    EXPECT_NEAR(hurtFrames, 50, 1) << "one for each physics step";
    // At 6 a second, a frame of 1/60 s costs 0.1; the other frames cost nothing.
    for (const float loss : losses) EXPECT_TRUE(loss == 0 || std::abs(loss - 0.1f) < 1e-4f) << loss;

    zone.GetTransform().Translate({20, 0, 0});
    // The last sighting may still hurt for a frame, so health is read after that has passed.
    RunFrames(2);
    const float after = ship->GetHealth();
    RunFrames(10);
    EXPECT_EQ(ship->GetHealth(), after);
}

TEST_F(GameplayTriggersTest, SceneryGoesOnceTheCameraIsMoreThanItsMarginPast) {
    const float z = camera->GetPosition().z;
    const Ref<GameObject> ground = Spawn("components: {ScrollCull: {}}");
    const Ref<GameObject> sunken = Spawn("components: {ScrollCull: {}}");
    ground->GetTransform().SetPosition({0, 0, z + 20});
    sunken->GetTransform().SetPosition({0, -8, z + 20});
    const int groundStep = camera->ScaleToPixels(z + 20);

    // Places the camera a whole number of steps past the ground object and keeps its x and y.
    // Using a step count as a z position needs a step to equal one unit, which is asserted first.
    const auto moveTo = [&](int steps) {
        const Vector3 rig = camera->GetTransform().GetPosition();
        camera->GetTransform().SetPosition({rig.x, rig.y, static_cast<float>(groundStep + steps)});
        RunFrames();
    };
    ASSERT_EQ(camera->ScaleToPixels(1), 1) << "a step is a unit";
    moveTo(8);
    EXPECT_TRUE(ground);
    moveTo(9);
    EXPECT_FALSE(ground);
    // The camera looks down at a slant, so what lies deep stays in view from further on.
    const float correction = GameCamera::ScaleBelowEdge(-8);
    // This puts the sunken object's limit at 9 steps or more, beyond the ground's 8. With a
    // correction of -2.5 it would stay at 10 steps and go at 11.
    ASSERT_LT(correction, -1);
    moveTo(static_cast<int>(std::floor(8 - correction)));
    EXPECT_TRUE(sunken);
    moveTo(static_cast<int>(std::floor(8 - correction)) + 1);
    EXPECT_FALSE(sunken);
}

class TimedUnitDestructTest : public GameplayTriggersTest {
protected:
    void SetUp() override {
        GameplayTriggersTest::SetUp();
        // Equal delays pin the timer to 1 s. The unit does have a drop, so a missing pickup after
        // the timer means that it was withheld.
        unit = AddUnit("health: 10, hasDrop: true, dropKind: 4", R"(
  TimedUnitDestruct: {destructUnit: ., delayMin: 1, delayMax: 1, attachedObjects: [./Banner]}
children: [{name: Banner}]
)");
        unit->GetTransform().SetPosition({0, 0, camera->GetPosition().z + 30});
        // The timer measures from where the unit stands when the level starts.
        LevelManager::OnLevelStarted.Raise();
    }

    Ref<UnitBase> unit;
};

TEST_F(TimedUnitDestructTest, AUnitShotDownFirstTakesItsAttachmentsWithIt) {
    const Ref<Transform> banner = unit->GetTransform().Find("Banner");
    // Once detached, the banner is no longer destroyed along with its parent, so its end must come
    // from attachedObjects.
    banner->SetParent(nullptr);
    RunSeconds(1);
    unit->TakeDamage(100);
    RunFrames(4);
    EXPECT_FALSE(banner);
}

TEST_F(TimedUnitDestructTest, TheTimerRemovesTheUnitWithoutADropOnceTheCameraIsNear) {
    const Ref<Transform> banner = unit->GetTransform().Find("Banner");
    banner->SetParent(nullptr);
    RunSeconds(2);
    EXPECT_TRUE(unit) << "still far ahead";

    const Vector3 rig = camera->GetTransform().GetPosition();
    camera->GetTransform().SetPosition({rig.x, rig.y, unit->GetPosition().z - 9});
    // The delay counts from the camera's arrival: the unit lasts 0.9 s and is gone after 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(unit);
    const int pickups = FindObjectsOfType<PickupBase>().Count();
    RunSeconds(0.2f);
    RunFrames(4);
    EXPECT_FALSE(unit);
    // A timed removal leaves the attachment alone, unlike a unit that was shot down.
    EXPECT_TRUE(banner);
    EXPECT_EQ(FindObjectsOfType<PickupBase>().Count(), pickups);
}

TEST_F(GameplayTriggersTest, TheRunnerKeepsARoutineGoingAfterItsCallerHasGone) {
    int ticks = 0;
    // The counter is a parameter, so the coroutine's own frame holds the reference. A capture
    // would live in the lambda object, which would then have to outlast the routine.
    const auto count = [](int& counter) -> Routine {
        while (true) {
            ++counter;
            co_await NextFrame{};
        }
    };
    const Coroutine running = CoroutineRunner::GetInstance().StartCoroutine(count(ticks));
    RunFrames(3);
    // The routine runs up to its first wait as it starts, which is one tick, and three frames add
    // three.
    EXPECT_EQ(ticks, 4);
    CoroutineRunner::GetInstance().StopCoroutine(running);
    RunFrames(3);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
