/*
 * Runs small scenes written as YAML for set times and checks what their effect components leave
 * behind: triggers, active flags, emission, positions and facing. Several tests fix the random
 * draw through Random::SetSource or give equal limits, so that delays and picks can be worked out
 * beforehand. Timed checks are placed shortly before or after a change is due.
 */
#include "effects/activation/camera_distance_activator.h"
#include "effects/activation/delayed_signal.h"
#include "effects/animation/random_animator_trigger.h"
#include "effects/motion/position_jitter.h"
#include "effects/orientation/mutual_look_at.h"
#include "effects/particles/emission_level_driver.h"
#include "levels/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"
#include "tween/transitions/color_fade.h"
#include "world/game_camera.h"

namespace {

class SceneBehavioursTest : public GameTest {
protected:
    // `controller: probe` needs this file before the spawn. Its one state has no transitions that
    // could use a trigger up, so fired ones stay readable.
    SceneBehavioursTest() { WriteAsset("animators/probe.yaml", "states: {Idle: {}}"); }
};

TEST_F(SceneBehavioursTest, RandomTriggersNeverRepeatAndOneFiredOnceEndsThemForGood) {
    auto& trigger = Spawn<RandomAnimatorTrigger>(
        "components: {Animator: {controller: probe}, RandomAnimatorTrigger: {triggerNames: [Wave, Nod], onceNames: "
        "[Bow]}}");
    RunFrames();
    const Animator& animator = *trigger.GetComponent<Animator>();
    const auto fired = [&] {
        List<std::string> set;
        for (const char* name : {"Wave", "Nod", "Bow"}) {
            if (animator.GetBool(name)) set.push_back(name);
        }
        return set;
    };
    ASSERT_EQ(fired().Count(), 1);
    // A count of 1 after each call shows that PlayNext clears the trigger before it sets another.
    for (int round = 0; round < 6; ++round) {
        const std::string before = fired()[0];
        trigger.PlayNext();
        ASSERT_EQ(fired().Count(), 1);
        EXPECT_NE(fired()[0], before);
    }

    trigger.PlayOnceFrom({});
    trigger.PlayNext();
    EXPECT_EQ(fired().Count(), 1);
    trigger.PlayOnce();
    EXPECT_EQ(fired(), List<std::string>{"Bow"});
    trigger.PlayNext();
    EXPECT_EQ(fired(), List<std::string>{"Bow"});
}

TEST_F(SceneBehavioursTest, ObjectsComeOnWhenTheCameraReachesTheActivatorAtOnceOrAfterItsDelay) {
    // With GameCamera disabled, the rig stays where the test puts it.
    GameObject& rig = Spawn("{prefab: rig/game_camera, components: {GameCamera: {enabled: false}}}");
    const Transform& scene = Spawn(R"(
children:
  - {name: Now, position: [0, 0, 5], components: {CameraDistanceActivator: {objects: [../Soon]}}}
  - {name: Later, position: [0, 0, 5], components: {CameraDistanceActivator: {objects: [../Eventually], maxDelay: 1}}}
  - {name: Soon, active: false}
  - {name: Eventually, active: false}
)")
                                 .GetTransform();
    // A draw of 0.5 makes the delay half of `maxDelay`, so `Eventually` is still off 0.45 s after
    // the camera arrives and on by 0.55 s. `Soon` has no delay and tests the distance alone: off
    // at z = 4.9, on at 5.
    Random::SetSource([] { return 0.5f; });
    rig.GetTransform().SetPosition({0, 0, 4.9f});
    RunFrames();
    EXPECT_FALSE(scene.Find("Soon")->GetGameObject().IsActiveSelf());
    rig.GetTransform().SetPosition({0, 0, 5});
    RunFrames();
    EXPECT_TRUE(scene.Find("Soon")->GetGameObject().IsActiveSelf());
    RunSeconds(0.45f);
    EXPECT_FALSE(scene.Find("Eventually")->GetGameObject().IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(scene.Find("Eventually")->GetGameObject().IsActiveSelf());
}

TEST_F(SceneBehavioursTest, AnEmissionLevelEasesFromTheLevelsStartAndFallsWhenPlayStops) {
    auto& driver = Spawn<EmissionLevelDriver>(
        "components: {ParticleSystem: {}, AudioSource: {clip: world/crackle, loop: true}, SoundEmitter: {}, "
        "EmissionLevelDriver: {}}");
    const ParticleSystem& particles = *driver.GetComponent<ParticleSystem>();
    // Asked for before the level starts, this 100 does not show: the rate is still 0 a second
    // after the start.
    driver.SetLevel({100});
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(1);
    EXPECT_EQ(particles.emissionRate, 0);

    driver.SetLevel({100, 0.2f});
    RunSeconds(2);
    EXPECT_EQ(particles.emissionRate, 100);
    EXPECT_TRUE(driver.GetComponent<AudioSource>()->IsPlaying());
    // The sound's volume goes with the emission: a rate of 100 gives 100 / 150, about 0.67.
    EXPECT_NEAR(driver.GetComponent<AudioSource>()->GetVolume(), 100.0f / 150, 0.01f);
    LevelManager::OnPlayStopped.Raise();
    RunSeconds(2);
    EXPECT_EQ(particles.emissionRate, 0);
}

TEST_F(SceneBehavioursTest, TimedPiecesKeepTheirRhythm) {
    const EventCounter elapsed(DelayedSignal::OnElapsed);
    Spawn("components: {DelayedSignal: {delay: 1}}");
    // Equal limits fix the interval at 0.5 s: off at 0.5 s, on again at 1 s. The toggle therefore
    // has to keep time while its own object is inactive.
    const Ref<GameObject> blinking = Spawn("components: {RandomToggle: {minDelay: 0.5, maxDelay: 0.5}}");
    auto& jitter = Spawn<PositionJitter>("{position: [1, 2, 3], components: {PositionJitter: {amplitude: 0}}}");
    const Ref<ColorFade> looped = Spawn<ColorFade>(R"(
components: {TransitionLoop: {transition: ./Visual}}
children: [{name: Visual, components: {SpriteRenderer: {}, ColorFade: {duration: 0.2, renderers: [.]}}}]
)");
    RunSeconds(0.55f);
    EXPECT_FALSE(blinking->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(blinking->IsActiveSelf());
    EXPECT_EQ(elapsed.Count(), 1);
    EXPECT_THAT(jitter.GetTransform().GetPosition(), IsNear(Vector3{1, 2, 3}));
    // An amplitude of 0 keeps the object in place but does not stop the jumps from being
    // scheduled.
    EXPECT_TRUE(jitter.IsInvoking(&PositionJitter::Jump));

    const EventCounter shown(looped->OnShown), hidden(looped->OnHidden);
    looped->Show(false);
    // Fades of 0.2 s end at 0.2, 0.4, 0.6, 0.8 and 1 s, starting with a hide, which makes three
    // hidden and two shown. The sixth is still under way at 1.15 s.
    RunSeconds(1.15f);
    EXPECT_EQ(hidden.Count(), 3);
    EXPECT_EQ(shown.Count(), 2);
    RunSeconds(3);
    // More than 5 s after the spawn the count is still 1, so the signal does not repeat.
    EXPECT_EQ(elapsed.Count(), 1);
}

TEST_F(SceneBehavioursTest, ARandomPickGoesIntoTheFirstFieldOfItsTarget) {
    // A draw of 0.2 picks the first of two choices, A. `second` already holds B, so A goes into
    // the other field, and B at (0, 0, 5) turns toward (5, 0, 0), along (1, 0, -1).
    Random::SetSource([] { return 0.2f; });
    Spawn(R"(
children:
  - {name: Looker, components: {MutualLookAt: {second: ../B}, RandomReferencePick: {target: ., choices: [../A, ../B]}}}
  - {name: A, position: [5, 0, 0]}
  - {name: B, position: [0, 0, 5]}
)");
    RunFrames(2);
    EXPECT_THAT(GameObject::Find("B")->GetTransform().GetForward(), IsNear(Vector3{1, 0, -1}.Normalized()));
}

// A spawner that stands before its pick on the object still spawns the picked prefab.
TEST_F(SceneBehavioursTest, ARandomPickIsMadeBeforeItsTargetStarts) {
    WriteAsset("prefabs/probe_crate.yaml", "name: Crate");
    WriteAsset("prefabs/probe_plank.yaml", "name: Plank");
    // A draw of 0.7 picks the second of two choices, the plank. A crate would mean that the
    // spawner had used its own prefab before the pick replaced it.
    Random::SetSource([] { return 0.7f; });
    Spawn(R"(
components:
  PrefabSpawner: {prefab: probe_crate}
  RandomReferencePick: {target: ., choices: [probe_crate, probe_plank]}
)");
    RunFrames(1);
    EXPECT_TRUE(GameObject::Find("Plank(Clone)"));
    EXPECT_FALSE(GameObject::Find("Crate(Clone)"));
}

}  // namespace
