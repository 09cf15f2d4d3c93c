/*
 * Checks three separate level components, each spawned from YAML: parts that vanish with damage, a
 * backdrop that scrolls before the level, and an entrance that holds other components back. The
 * last two tests stop at Prepare, since what they look at happens before play begins.
 */
#include "effects/animation/difficulty_speed_animator.h"
#include "foundation/game_config.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "support/field_test.h"
#include "world/units/unit_base.h"

namespace {

using LevelObjectsTest = FieldTest;

TEST_F(LevelObjectsTest, DamageStagesComeOneAHitAndAllAtDeath) {
    Play();
    UnitBase& unit = Spawn<UnitBase>(R"(
prefab: units/dart
position: [3, 0, 3]
components:
  UnitDamageStages:
    unit: .
    stages: [{healthFraction: 0.8, hide: ./A}, {healthFraction: 0.5, hide: ./B}, {healthFraction: 0.01, hide: ./C}]
children: [{name: A}, {name: B}, {name: C}])");
    const auto isIntact = [&](const char* part) {
        return unit.GetTransform().Find(part)->GetGameObject().IsActiveSelf();
    };
    // One hit takes the health to 10%, below the limits of both A and B, yet only A is hidden
    // because a hit takes one stage at most.
    unit.SetHealth(unit.GetMaxHealth() * 0.1f);
    EXPECT_FALSE(isIntact("A"));
    EXPECT_TRUE(isIntact("B"));
    // Death ignores the limits: C goes as well, though 10% is still above its 0.01.
    unit.OnKilled.Raise(unit);
    EXPECT_FALSE(isIntact("B") || isIntact("C"));
}

TEST_F(LevelObjectsTest, TheBackdropLoopsUntilTheLevelStarts) {
    Prepare();
    const Ref<Transform> layer = Spawn(R"(
components:
  AudioSource: {}
  AudioFader: {}
  PreLevelBackdrop: {speed: 4, wrapTop: 1, wrapBottom: -1, fadeTime: 1, layers: [{object: ./Cloud, speedFactor: 0.5}]}
children: [{name: Cloud}])")
                                     .GetTransform()
                                     .GetChild(0);
    // The layer moves at 4 x 0.5 = 2 units a second, and the band from 1 to -1 is 2 high, so after
    // one second it has wrapped round to where it began.
    RunSeconds(1);
    EXPECT_NEAR(layer->GetPosition().z, 0, 0.1f);
    Begin();
    RunSeconds(1);
    // Once play has begun the layer runs on past -1 instead of wrapping, and it is destroyed
    // shortly after the fade time of one second.
    EXPECT_NEAR(layer->GetPosition().z, -12, 0.5f);
    RunSeconds(0.2f);
    EXPECT_FALSE(layer);
}

TEST_F(LevelObjectsTest, AnEntranceKeepsPaceWithTheDifficultyAndThenHandsOver) {
    Prepare();
    // At double speed the event at 2 s in the clip comes after about 1 s. The checks at 0.9 s and
    // 1.1 s lie on either side of it.
    GameConfig::GetInstance().GetReferenceByIndex(0).speedFactor = 2;
    GameObject& object = Spawn(R"(
components:
  Animator: {controller: {states: {Enter: {clip: {events: [{time: 2, call: Finish}]}}}}}
  SphereCollider: {enabled: false}
  WorldPositionLock: {point: [1, 2, 3]}
  DifficultySpeedAnimator: {animator: ., heldBehaviours: [".#4"], heldColliders: [.]})");
    RunSeconds(0.9f);
    EXPECT_FALSE(object.GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(object.GetTransform().GetPosition(), Vector3::zero);
    RunSeconds(0.2f);
    EXPECT_TRUE(object.GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(object.GetTransform().GetPosition(), Vector3(1, 2, 3));
}

}  // namespace
