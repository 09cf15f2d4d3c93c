/*
 * Checks the Animation player and the Animator state machine by their effect on a Puppet, whose
 * level is driven by tracks and whose list of cues is filled by clip events. The fixtures write
 * small clips and a controller and spawn an object with one player on it; the tests then run
 * frames or sample by hand and read the puppet. The clip rise takes level from 0 to 10 in one
 * second, so a level it gives is the clip's time multiplied by ten.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Puppet : public Script {
public:
    void Describe(Schema& schema) override {
        schema.Field("level", level);
        schema.Field("tint", tint);
        schema.Method("Cue", &Puppet::Cue);
    }
    void Cue(int number) {
        // Noted before the callback runs, and no member is touched after it, because the callback
        // may destroy this puppet.
        cues.push_back(number);
        if (onCue) onCue();
    }

    float level = 0;
    Color tint;
    List<int> cues;
    std::function<void()> onCue;
};
VELTRANE_COMPONENT(Puppet);

class TriggerInSecondLoop : public StateMachineBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        // The normalized time goes on counting over the loops, so 1.5 is the middle of the second
        // one. For hold, with its length of 1, that is after 1.5 seconds.
        if (state.normalizedTime > 1.5f) animator.SetTrigger("Open");
    }
};
VELTRANE_ASSET(TriggerInSecondLoop);

namespace {

class AnimationTest : public GameTest {
protected:
    AnimationTest() {
        // The events are listed out of order, at 1, 0 and 0.5, so cues of 1, 2, 3 show that their
        // order in the file does not count.
        WriteAsset("animations/rise.yaml", R"(
tracks: [{component: Puppet, property: level, keys: [[0, 0], [1, 10]]}]
events: [{time: 1, call: Cue, argument: 3}, {time: 0, call: Cue, argument: 1}, {time: 0.5, call: Cue, argument: 2}])");
        WriteAsset("animations/hold.yaml",
                   "{wrapMode: Loop, length: 1, tracks: [{component: Puppet, property: level, keys: [[0, 100]]}]}");
    }

    template <class Player>
    Player& Make(const std::string& fields) {
        // The component's text is built from the name of the player's class, so one helper serves
        // both Animation and Animator. Each call points puppet at the new object, which gives a
        // loop over cases an empty list of cues in each round.
        const std::string component = NameOfType(typeid(Player)) + ": {" + fields + "}";
        puppet = Spawn<Puppet>("{components: {Puppet: {}, " + component + "}, children: [{name: Arm}]}");
        return *puppet->GetComponent<Player>();
    }

    Animation& MakeWithTracks(const std::string& tracks) { return Make<Animation>("clip: {tracks: [" + tracks + "]}"); }

    static void SampleAt(Animation& animation, float time) {
        animation.GetState(animation.GetClip()).time = time;
        animation.Sample();
    }

    Ref<Puppet> puppet;
};

TEST_F(AnimationTest, TheDefaultClipPlaysOnceAndLeavesItsLastPose) {
    Animation& animation = Make<Animation>("clip: rise");
    RunSeconds(0.25f);
    // The clip is already playing by itself. A level of 5 after 0.5 s in all shows that this call
    // does not rewind it; a restart would give 2.5.
    animation.Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(puppet->level, 5, 1e-3f);
    RunSeconds(0.6f);
    EXPECT_EQ(puppet->level, 10);
    EXPECT_FALSE(animation.IsPlaying());
    // The time goes back to 0 at the end, while the puppet keeps the last pose.
    EXPECT_EQ(animation.GetState("rise").time, 0);
}

TEST_F(AnimationTest, EveryEventComesOnceAndInOrderAtAnySpeed) {
    // At 60 frames a second, 100 frames cover 1.67 s: the whole clip, then 0 and 0.5 of the next
    // loop. A speed of 100 covers the same span in one frame and must give the same cues. Three
    // frames at -30 go back 1.5 s from the end. PingPong gives the cue at a turn once, and speed 0
    // gives none, not even the one at the start.
    const struct {
        WrapMode wrapMode;
        float start, speed;
        int frames;
        List<int> cues;
    } cases[] = {
        {WrapMode::Once, 0, 1, 90, {1, 2, 3}},
        {WrapMode::Once, 1, -1, 90, {3, 2, 1}},
        {WrapMode::Once, 0.75f, 1, 90, {3}},
        {WrapMode::Once, 0, 0, 90, {}},
        {WrapMode::ClampForever, 0, 1, 90, {1, 2, 3}},
        {WrapMode::Loop, 0, 1, 100, {1, 2, 3, 1, 2}},
        {WrapMode::Loop, 0, 100, 1, {1, 2, 3, 1, 2}},
        {WrapMode::Loop, 1, -30, 3, {3, 2, 1, 3, 2}},
        {WrapMode::PingPong, 0, 1, 130, {1, 2, 3, 2, 1}},
    };
    for (const auto& [wrapMode, start, speed, frames, cues] : cases) {
        AnimationState& state = Make<Animation>("clip: rise").GetState("rise");
        state.wrapMode = wrapMode;
        state.time = start;
        state.speed = speed;
        RunFrames(frames);
        EXPECT_EQ(puppet->cues, cues) << NameOfEnum(wrapMode) << " at " << speed;
    }
}

TEST_F(AnimationTest, AClipThatHasRepeatedForHoursOrAMonthStillMovesAtEveryFrame) {
    // At this size neighbouring floats are 0.25 apart, so adding a frame of 1/60 s to such a time
    // would leave it unchanged. The 18 frames below are 0.3 s, so from 0.25 within the clip the
    // level must reach 5.5.
    constexpr float month = 30 * 24 * 60 * 60;
    const struct {
        WrapMode wrapMode;
        float start, level;
        List<int> cues;
    } cases[] = {
        {WrapMode::Loop, month + 0.25f, 5.5f, {2}},
        {WrapMode::PingPong, month + 0.25f, 5.5f, {2}},
        {WrapMode::Loop, 4095.75f, 0.5f, {3, 1}},
        // Coming back from 0.25 to the turn at 0.
        {WrapMode::PingPong, 4095.75f, 0.5f, {1}},
    };
    for (const auto& [wrapMode, start, level, cues] : cases) {
        Animation& animation = Make<Animation>("clip: rise");
        AnimationState& state = animation.GetState("rise");
        state.wrapMode = wrapMode;
        animation.Play();
        state.time = start;
        RunFrames(18);
        // The tolerance is worth 0.01 s of the clip, less than a frame, so even one lost frame is
        // noticed.
        EXPECT_NEAR(puppet->level, level, 0.1f) << NameOfEnum(wrapMode) << " from " << start;
        EXPECT_EQ(puppet->cues, cues) << NameOfEnum(wrapMode) << " from " << start;
    }
}

TEST_F(AnimationTest, AnEndEventMayRestartTheClipOrDestroyTheObject) {
    Animation& animation = Make<Animation>("clip: rise");
    animation.GetState("rise").speed = 100;
    puppet->onCue = [&] { animation.Play(); };
    RunFrames(2);
    // At speed 100 a frame passes the whole clip, so two frames give three cues each. The restart
    // made inside a cue must not replay events within the same frame.
    EXPECT_EQ(puppet->cues.Count(), 6);

    // The first cue now destroys the object, puppet included, while the player is still handing
    // out the events of that frame.
    puppet->onCue = [&] { DestroyImmediate(animation.GetGameObject()); };
    RunFrames(2);
    EXPECT_FALSE(puppet);
}

TEST_F(AnimationTest, AClipCanBeHeldAndSampledByHandOnAnInactiveObject) {
    Animation& animation = Make<Animation>("clip: rise");
    animation.SetPlayAutomatically(false);
    EXPECT_FALSE(animation.IsPlaying());

    // At speed 0 the clip stands at its end without finishing, so it still counts as playing after
    // three frames.
    animation.GetState("rise").SetNormalizedSpeed(0);
    animation.Play();
    animation.GetState("rise").SetNormalizedTime(1);
    RunFrames(3);
    EXPECT_TRUE(animation.IsPlaying("rise"));
    animation.GetGameObject().SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());

    animation.Play();
    SampleAt(animation, 0.3f);
    EXPECT_NEAR(puppet->level, 3, 1e-4f);
}

TEST_F(AnimationTest, CrossFadeBlendsAndThenStopsTheOldClip) {
    Animation& animation = Make<Animation>("clip: hold, clips: [rise]");
    animation.CrossFade("rise", 0.5f);
    RunSeconds(0.25f);
    // Halfway through the fade both clips weigh the same: hold gives 100, and rise gives 2.5 at
    // 0.25 s.
    EXPECT_NEAR(puppet->level, (100 + 2.5f) / 2, 0.01f);
    RunSeconds(0.3f);
    EXPECT_FALSE(animation.IsPlaying("hold"));
    animation.Play("hold");
    EXPECT_FALSE(animation.IsPlaying("rise"));
}

TEST_F(AnimationTest, TracksDriveEveryKindOfValueAndLeaveTheRestAlone) {
    Animation& animation = MakeWithTracks(R"(
        {path: Arm, property: localPosition.y, blend: easeIn, keys: [[0, 0], [2, 8]]},
        {path: Arm, property: localScale, keys: [[0, 1], [2, [3, 5, 7]]]},
        {path: Arm, property: active, keys: [[0, true], [0.9, false], [1.1, true]]},
        {property: localEulerAngles.x, keys: [[0, 0], [2, 270]]},
        {component: Puppet, property: enabled, keys: [[0, true], [1.5, false]]},
        {component: Puppet, property: tint, keys: [[0, "#ff0000"], [2, [0, 0, 1, 0]]]})");
    Transform& arm = animation.GetTransform().GetChild(0);
    arm.SetLocalPosition({4, 4, 4});
    // This sample switches the arm off, and the next one must still move and scale it while it is
    // inactive.
    SampleAt(animation, 0.9f);
    SampleAt(animation, 1);

    // Half the time eased in gives a quarter of the way, 0.25 * 8 = 2. No track names x and z, so
    // they stay at 4.
    EXPECT_THAT(arm.GetLocalPosition(), IsNear({4, 2, 4}));
    EXPECT_THAT(arm.GetLocalScale(), IsNear({2, 3, 4}));
    EXPECT_FALSE(arm.GetGameObject().IsActiveSelf());
    // Half of 270 degrees. Blending the two rotations the short way would end at -45 instead.
    EXPECT_EQ(animation.GetTransform().GetRotation(), Quaternion::Euler(135, 0, 0));
    EXPECT_TRUE(puppet->IsEnabled());
    EXPECT_EQ(puppet->tint, (Color{0.5f, 0, 0.5f, 0.5f}));

    DestroyImmediate(arm.GetGameObject());
    SampleAt(animation, 2);
    EXPECT_FALSE(puppet->IsEnabled());
}

TEST_F(AnimationTest, ARecordedClipReplacesTheOldCurves) {
    Animation& animation = MakeWithTracks("{property: localPosition.x, keys: [[0, 0], [9, 9]]}");
    SampleAt(animation, 1);
    AnimationClip& clip = *animation.GetClip();
    clip.ClearCurves();
    clip.SetCurve("Arm", "Transform", "localRotation.y", AnimationCurve::Linear(0, 0, 2, 1));
    clip.SetCurve("Arm", "Transform", "localRotation.w", AnimationCurve::Linear(0, 1, 2, 0));
    // The curves end at 2, so this event at 3 sets the length.
    clip.AddEvent({3});
    EXPECT_EQ(clip.GetLength(), 3);

    SampleAt(animation, 1);
    // Both y and w are 0.5 here, which normalized is a turn of 90 degrees about y, from forward to
    // right.
    EXPECT_THAT(animation.GetTransform().GetChild(0).GetForward(), IsNear(Vector3::right));
    RunSeconds(3);
    // The cleared curve left x at 1 and would have moved it on if it still played.
    EXPECT_NEAR(animation.GetTransform().GetPosition().x, 1, 1e-4f);
}

TEST_F(AnimationTest, FaultyContentIsReported) {
    const std::pair<std::string, std::string> files[] = {
        {"tracks: [{property: localScale, keys: [[1, 0], [0, 1]]}]", "must rise"},
        {"tracks: [{property: localScale.x, keys: [[0, [1, 2]]]}]", "single numbers"},
        {"tracks: [{component: Nonesuch, property: a, keys: [[0, 1]]}]", "no component Nonesuch"},
        {"events: [{time: 1, call: Cue, value: 2}]", "no such field"},
    };
    for (const auto& [text, problem] : files) {
        WriteAsset("animations/bad.yaml", text);
        EXPECT_FALSE(Resources::Load<AnimationClip>("bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad.yaml:1"), HasSubstr(problem))));
    }
    WriteAsset("animators/bad.yaml", "states: {Idle: {next: Nowhere}}");
    EXPECT_FALSE(Resources::Load<AnimatorController>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state Nowhere")));

    // This clip loads, and its faults show only when it meets an object. Three frames run, yet
    // each fault is reported once: the missing object as a warning, the others as errors.
    Animation& animation = Make<Animation>(R"(clip: {events: [{time: 0, call: Nobody}], tracks: [
        {path: Leg, property: active, keys: [[0, true]]}, {property: localScale.w, keys: [[0, 1], [1, 2]]}]})");
    RunFrames(3);
    EXPECT_FALSE(animation.Play("dance"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Leg")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("localScale"), HasSubstr("Nobody"), HasSubstr("dance")));
}

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        // Shut, the first state listed, is where the door starts. The rules at the top apply from
        // any state, those inside a state only from there.
        WriteAsset("animators/door.yaml", R"(
on: {Slam: Shut}
transitions: [{to: Alarm, when: heat, above: 5}]
states:
  Shut: {on: {Open: Opening}}
  Opening: {clip: rise, speedParameter: haste, next: Open}
  Open: {clip: hold, transitions: [{to: Closing, when: close, exitTime: 0.5}]}
  Closing: {clip: rise, speed: -2, fade: 0.25, next: Shut}
  Alarm: {clip: rise}
  Waiting: {clip: hold, on: {Open: Opening}, behaviours: [{type: TriggerInSecondLoop}]})");
        door = Make<Animator>("controller: door");
    }

    std::string_view StateAfter(float seconds) {
        RunSeconds(seconds);
        return door->GetCurrentState().name;
    }

    Ref<Animator> door;
};

TEST_F(AnimatorTest, RunsThroughItsStatesByTriggersBoolsAndExitTimes) {
    EXPECT_EQ(StateAfter(1), "Shut");
    door->SetTrigger("Open");
    // The parameter haste is not set, and the clip must then run at its plain speed: still opening
    // after 0.9 s, done after 1.7 s.
    EXPECT_EQ(StateAfter(0.9f), "Opening");
    EXPECT_FALSE(door->GetBool("Open"));
    EXPECT_EQ(StateAfter(0.8f), "Open");
    EXPECT_THAT(std::exchange(puppet->cues, {}), ElementsAre(1, 2, 3));

    // The exit time has gone by in this loop.
    door->SetBool("close", true);
    // Open was entered about 0.7 s ago, past its exit time of 0.5, so the door can leave only at
    // 1.5 in the next loop: 1.4 is too early, 1.65 is late enough.
    EXPECT_EQ(StateAfter(0.7f), "Open");
    EXPECT_EQ(StateAfter(0.25f), "Closing");
    // About 0.15 s into the fade of 0.25, Closing weighs 0.6 and stands near level 7, so the mix
    // with 100 is about 44.
    EXPECT_THAT(puppet->level, AllOf(testing::Gt(30), testing::Lt(80)));
    EXPECT_EQ(StateAfter(0.5f), "Shut");
    EXPECT_EQ(puppet->level, 0);
    EXPECT_THAT(puppet->cues, ElementsAre(3, 2, 1));
}

TEST_F(AnimatorTest, AConditionFromAnyStateDoesNotRestartItsOwnState) {
    door->SetFloat("heat", 5);
    EXPECT_EQ(StateAfter(0.1f), "Shut");
    door->SetFloat("heat", 6);
    // The limit itself is not above 5, but 6 is. The condition stays true in Alarm, and restarting
    // on it would repeat cue 1 and keep the time near 0.
    EXPECT_EQ(StateAfter(2), "Alarm");
    EXPECT_THAT(puppet->cues, ElementsAre(1, 2, 3));
    EXPECT_NEAR(door->GetCurrentState().normalizedTime, 2, 0.03f);

    door->Play("Alarm");
    EXPECT_EQ(door->GetCurrentState().normalizedTime, 0);
}

TEST_F(AnimatorTest, SpeedsMultiplyAndStopHolds) {
    door->Play("Opening");
    door->speed = 0.5f;
    door->SetFloat("haste", 4);
    RunSeconds(0.25f);
    door->Stop();
    RunSeconds(0.25f);
    // The speeds make 0.5 * 4 = 2, so 0.25 s plays half of the clip, and the time after Stop adds
    // nothing.
    EXPECT_NEAR(puppet->level, 5, 1e-3f);
}

TEST_F(AnimatorTest, DeactivationResetsItButItsParametersStayReadableMeanwhile) {
    door->Play("Open");
    door->SetBool("lit", true);
    door->GetGameObject().SetActive(false);
    EXPECT_FALSE(door->IsInitialized());
    EXPECT_TRUE(door->GetBool("lit"));
    // Set while inactive and dropped on activation. Had it lasted, the door would be found in
    // Opening, with cue 1 given.
    door->SetTrigger("Open");

    door->GetGameObject().SetActive(true);
    EXPECT_FALSE(door->GetBool("lit"));
    EXPECT_EQ(StateAfter(0.1f), "Shut");
    EXPECT_THAT(puppet->cues, IsEmpty());
}

TEST_F(AnimatorTest, BehavioursSeeTheTimeOfTheirState) {
    door->Play("Waiting");
    // 1.4 lies short of the behaviour's limit of 1.5 and 1.6 lies beyond it, where its trigger
    // leads from Waiting to Opening.
    EXPECT_EQ(StateAfter(1.4f), "Waiting");
    EXPECT_EQ(StateAfter(0.2f), "Opening");
}

}  // namespace
