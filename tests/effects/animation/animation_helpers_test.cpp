/*
 * Drives three helpers that change how animations play: one delays or hurries a clip, one gives
 * clips random speeds, one steps an animator through a list of speeds. Most checks read the
 * outcome on the animated object itself, such as its height or its speed, after a measured stretch
 * of time. The clips are written as assets by the fixture, so their lengths and heights are the
 * basis of the numbers in the tests.
 */
#include "effects/animation/animation_sequencer.h"
#include "effects/animation/animator_speed_ramp.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "support/field_test.h"

namespace {

class AnimationHelpersTest : public FieldTest {
protected:
    AnimationHelpersTest() {
        // The rise covers 2 units in 2 seconds, so at normal speed the height gained equals the
        // seconds played.
        WriteAsset("animations/probe_rise.yaml", "tracks: [{property: localPosition.y, keys: [[0, 0], [2, 2]]}]");
        WriteAsset("animations/probe_spin.yaml", "tracks: [{property: localEulerAngles.y, keys: [[0, 0], [2, 90]]}]");
    }

    // The fields go straight into the component's braces, so they must be a comma-separated list
    // of YAML pairs.
    Ref<AnimationSequencer> AddSequencer(const std::string& fields) {
        return Spawn<AnimationSequencer>("components: {Animation: {clip: probe_rise}, AnimationSequencer: {" + fields +
                                         "}}");
    }
    static float Height(const Ref<AnimationSequencer>& sequencer) {
        return sequencer->GetTransform().GetLocalPosition().y;
    }
};

TEST_F(AnimationHelpersTest, TheDelayWaitsForTheLevelToRunUnlessToldToIgnoreIt) {
    // Prepare sets the level up without running it; Begin further down starts it. The patient
    // sequencer counts its delay only from there.
    Prepare();
    const Ref<AnimationSequencer> patient = AddSequencer("startDelay: 2, ignoreLevelState: false");
    // The field is left out here, so this also pins the default, which is to ignore the level's
    // state.
    const Ref<AnimationSequencer> eager = AddSequencer("startDelay: 2");
    RunSeconds(2.1f);
    EXPECT_GT(Height(eager), 0);
    EXPECT_EQ(Height(patient), 0) << "frozen on its first frame";
    // Five seconds have now passed, well over the delay of 2, yet none of them may count for the
    // patient one. After Begin it is still at 0 at 1.9 s and has moved by 2.1 s.
    RunSeconds(2.9f);
    Begin();
    RunSeconds(1.9f);
    EXPECT_EQ(Height(patient), 0);
    RunSeconds(0.2f);
    EXPECT_GT(Height(patient), 0);
}

TEST_F(AnimationHelpersTest, HurryingAClipAlongBringsItsEndForward) {
    const Ref<AnimationSequencer> sequencer = AddSequencer("sendEvents: true");
    const EventCounter started(sequencer->OnStarted);
    const EventCounter finished(sequencer->OnFinished);
    RunFrames();
    EXPECT_EQ(started.Count(), 1);
    RunSeconds(1);
    // About one second of the clip is left, which takes about 0.25 s at four times the speed. The
    // end must therefore fall between the checks at 0.24 s and 0.27 s.
    sequencer->ScaleSpeed(4);
    RunSeconds(0.24f);
    EXPECT_EQ(finished.Count(), 0);
    RunSeconds(0.03f);
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_NEAR(Height(sequencer), 2, 1e-3f);
}

TEST_F(AnimationHelpersTest, HurryingAWaitingClipPlaysItAtTheNewSpeedWithoutEvents) {
    const Ref<AnimationSequencer> sequencer = AddSequencer("startDelay: 10");
    const EventCounter started(sequencer->OnStarted);
    const EventCounter finished(sequencer->OnFinished);
    RunFrames();
    // The delay of 10 seconds has barely begun, so a playing clip two frames later shows that the
    // call ends the wait.
    sequencer->ScaleSpeed(2);
    RunFrames(2);
    EXPECT_TRUE(sequencer->GetComponent<Animation>()->IsPlaying());
    // Measured from here because the clip has already risen a little. Half a second at double
    // speed plays one second of the clip, a gain of 1 unit.
    const float start = Height(sequencer);
    RunSeconds(0.5f);
    EXPECT_NEAR(Height(sequencer) - start, 1, 1e-3f);
    // Long enough for the clip to end, so that a finish event would have been counted too.
    RunSeconds(1);
    EXPECT_EQ(started.Count() + finished.Count(), 0);
}

TEST_F(AnimationHelpersTest, ClipsGetTheirRandomSpeedAndAMissingOneIsNamed) {
    // The entry for probe_fly names a clip that the Animation lacks. It stands before probe_spin
    // to show that the entries after a bad one are still applied.
    GameObject& flock = Spawn(R"(
components:
  Animation: {clip: probe_rise, clips: [probe_spin]}
  RandomAnimationSpeed:
    entries:
      - {clipName: probe_rise, minSpeed: 0.5, maxSpeed: 0.75}
      - {clipName: probe_fly, minSpeed: 2, maxSpeed: 3}
      - {clipName: probe_spin, minSpeed: 2, maxSpeed: 3}
)");
    RunFrames();
    Animation& animation = *flock.GetComponent<Animation>();
    EXPECT_THAT(animation.GetState("probe_rise").speed, testing::AllOf(testing::Ge(0.5f), testing::Le(0.75f)));
    EXPECT_THAT(animation.GetState("probe_spin").speed, testing::AllOf(testing::Ge(2), testing::Le(3)));
    const List<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("probe_fly"));
}

TEST_F(AnimationHelpersTest, TheAnimatorEasesToEachSpeedInTurnAndStopsAtTheLast) {
    WriteAsset("animators/probe_idle.yaml", "states: {Idle: {}}");
    GameObject& rig = Spawn(R"(
components:
  Animator: {controller: probe_idle}
  AnimatorSpeedRamp: {animator: ., speeds: [1, 3, 0.5], rampTime: 0.5}
)");
    RunFrames();
    Animator& animator = *rig.GetComponent<Animator>();
    const auto& ramp = *rig.GetComponent<AnimatorSpeedRamp>();
    // The first speed is applied at the start, without a message; each Next then moves on to the
    // following one.
    EXPECT_EQ(animator.speed, 1);
    rig.SendMessage("Next");
    RunFrames(3);
    // Three frames are a tenth of the half-second ramp, so a straight ease from 1 to 3 would have
    // reached 1.2.
    EXPECT_GT(animator.speed, 1 + 2 * 3 / 30.0f) << "faster than a straight ease";
    RunSeconds(0.5f);
    EXPECT_EQ(animator.speed, 3);
    // The ramp switches itself off on arrival, and the next message has to wake it again.
    EXPECT_FALSE(ramp.IsEnabled());
    rig.SendMessage("Next");
    RunSeconds(1);
    EXPECT_EQ(animator.speed, 0.5f);
    // There is no speed after 0.5, so this message must not wake the ramp.
    rig.SendMessage("Next");
    EXPECT_FALSE(ramp.IsEnabled());
}

}  // namespace
