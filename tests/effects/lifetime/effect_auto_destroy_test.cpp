/*
 * Checks when objects with an EffectAutoDestroy leave the scene and that the first child's finish
 * event is raised once.
 */
#include "effects/lifetime/effect_auto_destroy.h"

#include "support/game_test.h"

namespace {

using EffectAutoDestroyTest = GameTest;

TEST_F(EffectAutoDestroyTest, LinkedEffectsGoWithTheirLeader) {
    Transform& group = Spawn(R"(
children:
  - {name: Smoke, components: {ParticleSystem: {loop: false, duration: 0.1, burst: 1}, EffectAutoDestroy: {}}}
  - {name: Flash, components: {EffectAutoDestroy: {linkedEffect: ../Smoke}}}
  - {name: Alone, components: {EffectAutoDestroy: {}}})")
                           .GetTransform();
    EventCounter finished(group.GetChild(0).GetComponent<EffectAutoDestroy>()->OnFinished);
    RunSeconds(0.9f);
    // One of the three children is gone by 0.9 seconds; the remaining two go before 1.1.
    EXPECT_EQ(group.GetChildCount(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(group.GetChildCount(), 0);
    EXPECT_EQ(finished.Count(), 1);
}

}  // namespace
