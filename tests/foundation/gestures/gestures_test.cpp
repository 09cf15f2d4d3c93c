/*
 * Drives the gesture recognizers with a simulated hand and checks the events and measurements they
 * report. A test registers recognizers with the GestureManager, attaches counters or handlers to
 * their events, then presses, moves and releases fingers given in pixels. Areas are given in
 * design units, so their edges lie at twice their numbers on the hand's scale. The manager passes
 * each touch on by z index and must cope with recognizers that leave during an event and with
 * touches whose end it missed.
 */
#include "foundation/gestures/gesture_debug_view.h"
#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/pan_gesture_recognizer.h"
#include "foundation/gestures/pinch_gesture_recognizer.h"
#include "foundation/gestures/rotation_recognizers.h"
#include "foundation/gestures/swipe_recognizer.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"
#include "support/hand.h"

namespace {

using testing::ElementsAre;

/// A design unit is two pixels.
class GestureTest : public GameTest {
protected:
    GestureTest() { Screen::SetDisplay(640, 360, 96); }

    // Returns the shared pointer that was registered, so a test can attach to the events and later
    // remove the same recognizer.
    template <class T, class... Args>
    static Shared<T> Register(Args... arguments) {
        const auto recognizer = std::make_shared<T>(arguments...);
        GestureManager::AddRecognizer(recognizer);
        return recognizer;
    }
};

TEST_F(GestureTest, APressFollowsAFingerInAndOutOfItsArea) {
    // The area runs from pixel 100 to 200 on both axes, edges included: 99 and 201 are outside,
    // while 100 and 200 count as inside.
    const auto press = Register<PressRecognizer>(GestureRect(50, 50, 50, 50));
    const EventCounter downs(press->OnDown), ups(press->OnUp);
    Hand::Press({99, 100});
    EXPECT_EQ(downs.Count(), 0);
    // Sliding into the area counts as a press, and sliding out as a release. Lifting the finger
    // outside afterwards adds no second release.
    Hand::Move({100, 100});
    EXPECT_EQ(downs.Count(), 1);
    Hand::Move({201, 100});
    EXPECT_EQ(ups.Count(), 1);
    Hand::Release();
    Hand::Tap({200, 200});
    EXPECT_EQ(downs.Count(), 2);
    EXPECT_EQ(ups.Count(), 2);
}

TEST_F(GestureTest, ARegionGrowsOnlyWhileItIsPressed) {
    // The area covers pixels 100 to 200, and the margin of 10 units widens it by 20 pixels during
    // a press. A finger may therefore slide to 219 and still release inside, but at 222 it has
    // left.
    const auto region = Register<RegionRecognizer>(GestureRect::FromCenter(50, 50, 75, 75), 10.0f);
    const EventCounter presses(region->OnFirstEvent), leaves(region->OnLeft), releases(region->OnReleased);
    Hand::Drag({150, 150}, {219, 150});
    EXPECT_EQ(releases.Count(), 1);
    Hand::Drag({150, 150}, {222, 150});
    // Pixel 210 lies in the margin only, and without a running press the margin does not count, so
    // no third press is reported.
    Hand::Tap({210, 150});
    EXPECT_EQ(presses.Count(), 2);
    EXPECT_EQ(leaves.Count(), 1);
    EXPECT_EQ(releases.Count(), 1);
}

TEST_F(GestureTest, AHigherRecognizerSwallowsThePressesThatItTakes) {
    const auto below = Register<TimedTouchRecognizer>();
    const auto above = std::make_shared<PressRecognizer>(GestureRect(0, 0, 50, 50));
    // The recognizer with the higher z index is asked first although it was added second. It keeps
    // the tap at 20, inside its area, and lets the one at 300 through to the recognizer below.
    above->zIndex = 1;
    GestureManager::AddRecognizer(above);
    const EventCounter taps(below->OnRecognized), downs(above->OnDown);
    Hand::Tap({20, 20});
    EXPECT_EQ(downs.Count(), 1);
    EXPECT_EQ(taps.Count(), 0);
    Hand::Tap({300, 20});
    EXPECT_EQ(taps.Count(), 1);
}

TEST_F(GestureTest, ATapMayDriftButNeitherJumpNorLinger) {
    const auto tap = Register<TimedTouchRecognizer>(0.5f, 8.0f);
    const EventCounter taps(tap->OnRecognized);
    // Over the same ten frames a drift of 39 pixels is still a tap and 41 is not.
    Hand::Drag({100, 100}, {139, 100}, 10);
    EXPECT_EQ(taps.Count(), 1);
    Hand::Drag({100, 100}, {141, 100}, 10);
    // The finger stays still, but 35 frames at 60 a second are 0.58 seconds, over the limit of
    // 0.5.
    Hand::Drag({100, 100}, {100, 100}, 35);
    EXPECT_EQ(taps.Count(), 1);
}

TEST_F(GestureTest, AHoldCountsFromItsOwnPress) {
    const auto hold = Register<HoldRecognizer>();
    const EventCounter holds(hold->OnHeld), releases(hold->OnReleased);
    // This first touch lasts a third of a second. If its time were carried over, the next press
    // would count as held within the 0.4 seconds checked below.
    Hand::Drag({100, 100}, {105, 100}, 20);
    Hand::Press({100, 100});
    RunSeconds(0.4f);
    EXPECT_EQ(holds.Count(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(holds.Count(), 1);
    // Drifting 11 pixels ends the hold while the finger is still down, so the release event does
    // not wait for the lift.
    Hand::Move({111, 100});
    EXPECT_EQ(releases.Count(), 1);
}

TEST_F(GestureTest, APanFollowsTheMiddleOfTwoFingersAndIgnoresAThird) {
    const auto pan = Register<PanGestureRecognizer>();
    List<float> steps;
    pan->OnMoved.Add(this, [&] { steps.push_back(pan->delta.x); });
    const EventCounter ends(pan->OnEnded);
    Hand::Press({100, 100});
    Hand::Move({110, 100});
    // The middle of the two fingers jumps from 110 to 205 here, which must not appear as a step.
    // The third finger's 40 pixels must not either.
    Hand::Press({300, 100}, 1);
    Hand::Press({500, 100}, 2);
    Hand::Move({540, 100}, 2);
    // The second finger moves 8 pixels, so the middle moves from 205 to 209, a step of 4.
    Hand::Move({308, 100}, 1);
    Hand::Release(2);
    // One finger is left, so the pan goes on; it ends only with the last release.
    Hand::Release(1);
    EXPECT_EQ(ends.Count(), 0);
    Hand::Release();
    EXPECT_THAT(steps, ElementsAre(10, 4, 4));
    EXPECT_EQ(ends.Count(), 1);
}

TEST_F(GestureTest, APinchFromOnePointMeasuresFromItsFirstDistance) {
    const auto pinch = Register<PinchGestureRecognizer>();
    List<float> changes;
    pinch->OnChanged.Add(this, [&] { changes.push_back(pinch->deltaScale); });
    const EventCounter ends(pinch->OnEnded);
    Hand::Press({100, 100});
    // Both fingers start on one point, and a distance of zero cannot serve as a base for the
    // scale.
    Hand::Press({100, 100}, 1);
    // The first real distance, 100, becomes the base. Growing to 150 then gives 50 / 100 = 0.5,
    // and shrinking to 125 gives -25 / 100 = -0.25; the previous distance is not the divisor.
    for (const float x : {200.0f, 250.0f, 225.0f}) Hand::Move({x, 100}, 1);
    Hand::Release(1);
    EXPECT_THAT(changes, ElementsAre(0, 0, 0.5f, -0.25f));
    EXPECT_EQ(ends.Count(), 1);
    Hand::Press({300, 100}, 1);
    // A new pinch takes a new base: from 100 to 300 is 200.
    EXPECT_EQ(pinch->initialDistance, 200);
}

TEST_F(GestureTest, TurnsAreClockwiseAndCrossTheZeroAngle) {
    const auto dial = Register<DialRecognizer>();
    dial->centre = {200, 200};
    // With y pointing up, the finger goes from 45 degrees below the centre to 45 above it,
    // counterclockwise and therefore negative. The path crosses the zero angle, where a plain
    // difference of angles between 0 and 360 would be off by a full turn.
    Hand::Drag({300, 100}, {300, 300}, 1);
    EXPECT_NEAR(dial->deltaAngle, -90, 0.01f);

    const auto rotation = Register<RotateGestureRecognizer>();
    Hand::Press({200, 200});
    Hand::Press({300, 200}, 1);
    // The second finger drops from level with the first to 45 degrees below it, a clockwise turn
    // and so positive.
    Hand::Move({300, 100}, 1);
    EXPECT_NEAR(rotation->deltaAngle, 45, 0.01f);
}

TEST_F(GestureTest, ASwipeMustBeLongQuickAndStraight) {
    using enum SwipeDirection;
    // Up is left out of the mask, so the upward case expects None although it is long, quick and
    // straight enough.
    const auto swipe = Register<SwipeRecognizer>(Left | Right | Down);
    const std::tuple<Vector2, int, SwipeDirection> cases[] = {
        {{90, 10}, 5, Right}, {{-90, 0}, 5, Left}, {{0, -90}, 5, Down}, {{0, 90}, 5, None},
        {{80, 0}, 5, None},   {{90, 0}, 40, None}, {{90, 75}, 1, None}};
    for (const auto& [way, frames, expected] : cases) {
        // A rejected swipe may leave the old result standing, so it is cleared before each case.
        swipe->direction = None;
        Hand::Drag({200, 200}, Vector2{200, 200} + way, frames);
        EXPECT_EQ(swipe->direction, expected) << way.x << ", " << way.y;
    }
    // 90 pixels in 5 frames at 60 a second are 1080 pixels a second. The rejected swipes that came
    // later have not overwritten the value.
    EXPECT_NEAR(swipe->velocity, 90 * 12, 1);
}

TEST_F(GestureTest, TapsAndSwipesAreTimedAsWellAMonthIntoTheSession) {
    // After 30 days, 2,592,000 seconds, a float can only step by a quarter of a second. Durations
    // taken from such a clock would lose whole frames.
    Time::StartAt(30 * 24 * 60 * 60);
    const auto tap = Register<TimedTouchRecognizer>(0.5f, 8.0f);
    const EventCounter taps(tap->OnRecognized);
    // 32 frames are 0.53 seconds, just over the limit. Four presses start at different moments, so
    // a coarse clock would be likely to round one of them down to a tap.
    for (int press = 0; press < 4; ++press) Hand::Drag({100, 100}, {100, 100}, 32);
    EXPECT_EQ(taps.Count(), 0);
    GestureManager::RemoveRecognizer(tap);

    const auto swipe = Register<SwipeRecognizer>(SwipeDirection::Right);
    // From 1800 pixels a second at 3 frames down to 900 at 6, so an error of a single frame shows.
    for (int frames = 3; frames <= 6; ++frames) {
        Hand::Drag({200, 200}, {290, 200}, frames);
        EXPECT_NEAR(swipe->velocity, 90.0f * 60 / static_cast<float>(frames), 1) << frames << " frames";
    }
}

TEST_F(GestureTest, ARecognizerMayRemoveItselfWithoutRobbingTheNext) {
    const auto once = Register<TimedTouchRecognizer>();
    const auto next = Register<TimedTouchRecognizer>();
    // The recognizer leaves while the manager is handing out the tap. The next one must still
    // receive that same tap, hence its count of 2 after two taps.
    once->OnRecognized.Add(this, [&] { GestureManager::RemoveRecognizer(once); });
    const EventCounter onceTaps(once->OnRecognized), nextTaps(next->OnRecognized);
    Hand::Tap({10, 10});
    Hand::Tap({10, 10});
    EXPECT_EQ(onceTaps.Count(), 1);
    EXPECT_EQ(nextTaps.Count(), 2);
    // Removing it again is reported as an error and does no more.
    GestureManager::RemoveRecognizer(once);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(GestureTest, ATouchThatVanishesIsEndedOnce) {
    const auto press = Register<PressRecognizer>(GestureRect(0, 0, 50, 50));
    const EventCounter ups(press->OnUp);
    Hand::Press({10, 10});
    // With its updates off the manager does not see the finger lift. When they resume it finds the
    // touch gone, ends the press itself and logs one warning; the extra frames prove that this
    // happens once.
    GestureManager::GetInstance().autoUpdate = false;
    Hand::Release();
    GestureManager::GetInstance().autoUpdate = true;
    RunFrames(3);
    EXPECT_EQ(ups.Count(), 1);
    EXPECT_EQ(TakeWarnings().Count(), 1);
}

TEST_F(GestureTest, TheGalleryShowsWhichAreaIsPressed) {
    LoadScene("gallery/gestures");
    RunFrames();
    const GestureDebugView& view = *FindObjectOfType<GestureDebugHost>()->view;
    Hand::Press({570, 10});
    EXPECT_TRUE(view.IsAreaActive(3));
    // The finger stays down while it slides, so area 3 must let go as area 1 takes over.
    Hand::Move({60, 10});
    EXPECT_FALSE(view.IsAreaActive(3));
    EXPECT_FALSE(view.IsAreaActive(0));
    EXPECT_TRUE(view.IsAreaActive(1));
}

}  // namespace
