/*
 * Drives three kinds of show-and-hide components with small clips that move x between 0 and 1, so
 * that the position tells how far an animation has come. Some clips announce their end through an
 * event; the others carry none, and the component has to find the end itself. The tests request a
 * transition, let frames pass and compare x, visibility, the active flag and the counted events,
 * often with a second request in between.
 */
#include "support/game_test.h"
#include "tween/transitions/animation_player.h"
#include "tween/transitions/animator_transition.h"
#include "tween/transitions/stepped_animation_player.h"

class AnimatedTransitionsTest : public GameTest {
protected:
    // The events of "in" and "out" sit on the last key, so they fire after a full second at speed
    // 1. "slide" has no event and serves the timed and the stepped players.
    AnimatedTransitionsTest() {
        WriteClip("slide", "[[0, 0], [1, 1]]");
        WriteClip("in", "[[0, 0], [1, 1]]", "{time: 1, call: OnShowEnd}");
        WriteClip("out", "[[0, 1], [1, 0]]", "{time: 1, call: OnHideEnd}");
    }

    // `event` is a single YAML map; when empty, the clip gets an empty event list.
    void WriteClip(const std::string& name, const std::string& keys, const std::string& event = "") {
        WriteAsset("animations/" + name + ".yaml",
                   "{tracks: [{property: localPosition.x, keys: " + keys + "}], events: [" + event + "]}");
    }
    AnimationPlayer& SpawnPlayer(const std::string& fields) {
        return Spawn<AnimationPlayer>("components: {Animation: {}, AnimationPlayer: {animation: ., " + fields + "}}");
    }
    SteppedAnimationPlayer& SpawnStepped() {
        return Spawn<SteppedAnimationPlayer>(
            "components: {Animation: {clip: slide}, SteppedAnimationPlayer: {animation: ., speed: 2}}");
    }
    static float X(const Component& moved) { return moved.GetTransform().GetPosition().x; }
    static bool IsActive(const Component& component) { return component.GetGameObject().IsActiveSelf(); }

    // Hiding plays the same clip from 1 back to 0 at double speed, so it takes half a second where
    // showing takes a whole one.
    const std::string timed = "showClip: slide, showSpeed: 1, hideClip: slide, hideSpeed: -2, timedEnd: true";
};

TEST_F(AnimatedTransitionsTest, PlayerEndsByClipEventsAndIgnoresRequestsMeanwhile) {
    AnimationPlayer& player = SpawnPlayer("showClip: in, showSpeed: 1, hideClip: out, hideSpeed: 1");
    const EventCounter shown(player.OnShown), hidden(player.OnHidden);
    player.Show(true);
    RunSeconds(0.5f);
    // The show has half a second to go, so this request is dropped: x still reaches 1, and hiding
    // needs the second call below.
    player.Show(false);
    RunSeconds(0.6f);
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_EQ(X(player), 1);

    player.Show(false);
    RunSeconds(1.1f);
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_FALSE(IsActive(player));
}

TEST_F(AnimatedTransitionsTest, ATimedEndWaitsForAClipThatPlaysBackwards) {
    AnimationPlayer& player = SpawnPlayer(timed);
    // A hide at once after an immediate show is heard.
    player.ShowImmediate(true);
    EXPECT_EQ(X(player), 1);
    player.Show(false);
    RunSeconds(0.25f);
    // 1 - 0.25 * 2 = 0.5. The end is due after 0.5 seconds, so the negative speed must count by
    // its size; otherwise the hide would be over already.
    EXPECT_NEAR(X(player), 0.5, 0.04);
    EXPECT_TRUE(player.IsVisible());
    RunSeconds(0.3f);
    EXPECT_FALSE(player.IsVisible());
    EXPECT_EQ(X(player), 0);
}

TEST_F(AnimatedTransitionsTest, AnImmediateChangeCancelsTheTimedEnd) {
    AnimationPlayer& player = SpawnPlayer(timed);
    player.Show(true);
    RunSeconds(0.5f);
    player.HideImmediate();
    // The show would have ended half a second into this wait. An end left pending could turn the
    // hidden player visible again.
    RunSeconds(1);
    EXPECT_FALSE(player.IsVisible());
}

TEST_F(AnimatedTransitionsTest, AnimatorFollowsItsTriggers) {
    AnimatorTransition& transition = Spawn<AnimatorTransition>(R"(
components:
  AnimatorTransition: {animator: .}
  Animator:
    controller:
      on: {Show: In, Hide: Out, ShowNow: Shown, HideNow: Idle}
      states:
        Idle: {}
        In: {clip: in}
        Out: {clip: out}
        Shown: {clip: {tracks: [{property: localPosition.x, keys: [[0, 1]]}]}}
)");
    const EventCounter shown(transition.OnShown), hidden(transition.OnHidden);
    transition.Show(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(transition), 0.5, 0.04);
    // This comes before the clip's own event at 1 second, yet OnShown is counted once in the whole
    // test.
    transition.Finish();
    RunSeconds(1);
    EXPECT_EQ(X(transition), 1);

    transition.Show(false);
    RunSeconds(1.1f);
    EXPECT_FALSE(IsActive(transition));
    transition.ShowImmediate(true);
    RunFrames(2);
    // The hide left x at 0. ShowNow leads to a state whose clip has one key, so x is 1 without a
    // run.
    EXPECT_EQ(X(transition), 1);
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_EQ(hidden.Count(), 1);
}

TEST_F(AnimatedTransitionsTest, SteppedPlayerRunsWhilePausedAndLingersAfterItsAnimation) {
    SteppedAnimationPlayer& player = SpawnStepped();
    const EventCounter ended(player.OnHideAnimationEnd), hidden(player.OnHidden);
    Time::SetTimeScale(0);
    player.Show(true);
    RunSeconds(0.25f);
    // A quarter of a second at speed 2 is half the clip, even though the time scale is 0.
    EXPECT_NEAR(X(player), 0.5, 1e-3);
    RunSeconds(0.3f);
    EXPECT_TRUE(player.IsShown());

    player.Show(false);
    ASSERT_TRUE(RunUntil([&] { return ended.Count() == 1; }, 0.6f));
    EXPECT_EQ(X(player), 0);
    // The end of the animation and the hidden state are two steps: OnHidden and the deactivation
    // follow a frame later.
    EXPECT_TRUE(IsActive(player));
    RunFrames();
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_FALSE(IsActive(player));

    player.ShowImmediate(true);
    RunFrames(2);
    EXPECT_EQ(X(player), 1);
}

TEST_F(AnimatedTransitionsTest, SteppedPlayerCanBeShownAgainWhileItLingers) {
    SteppedAnimationPlayer& player = SpawnStepped();
    const EventCounter hidden(player.OnHidden);
    player.ShowImmediate(true);
    player.Show(false);
    ASSERT_TRUE(RunUntil([&] { return !player.IsVisible(); }));
    // The player is invisible but not yet deactivated. Showing it now must withdraw the pending
    // hide, or OnHidden would be counted during the wait.
    player.Show(true);
    RunSeconds(0.6f);
    EXPECT_TRUE(player.IsShown());
    EXPECT_EQ(hidden.Count(), 0);
}
