/*
 * Feeds raw mouse, finger, wheel and key events and reads what the game sees of them as touches,
 * buttons and axes. Events fed through InputFeed show up once a frame runs, so a test feeds first,
 * then runs frames, then asks Input. The steps of Hand need no RunFrames after them.
 */
#include "support/game_test.h"
#include "support/hand.h"

using InputTest = GameTest;

TEST_F(InputTest, AClickWithinOneFrameIsSpreadOverTwoAndNoClickIsLost) {
    InputFeed::MoveMouse({10, 20});
    // Four changes fed at once come out one to a frame: down, up, down, up. The second click
    // counts as a second tap, and the fifth frame has no touch left.
    for (const bool isDown : {true, false, true, false}) InputFeed::SetMouseButton(MouseButton::Left, isDown);

    for (const int tapCount : {1, 2}) {
        RunFrames();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
        EXPECT_EQ(Input::GetTouch(0).tapCount, tapCount);
        EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0));
        RunFrames();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
    }
    RunFrames();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATouchBeginsWhereItLandedAndAddsUpTheMovesOfAFrame) {
    InputFeed::PressFinger(7, {100, 100});
    InputFeed::MoveFinger(7, {110, 100});
    InputFeed::MoveFinger(7, {110, 130});
    RunFrames();
    // The frame of landing shows the landing place only; the moves wait for the next frame, where
    // (10, 0) and (0, 30) add up to (10, 30).
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 30));
    EXPECT_EQ(Input::GetMousePosition(), Vector3(110, 130, 0));
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
}

TEST_F(InputTest, FingersKeepTheirIdsAndOnlyTheFirstIsTheMouse) {
    Hand::Press({1, 1}, 40);
    Hand::Press({2, 2}, 41);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Hand::Release(40);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 42 gets id 0, which finger 40 gave back, but comes after finger 41 in the list, so an
    // index is not an id.
    Hand::Press({3, 3}, 42);
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);

    // With this off, a further finger is refused, while the two already down stay.
    Input::SetMultiTouchEnabled(false);
    Hand::Press({4, 4}, 43);
    EXPECT_EQ(Input::GetTouchCount(), 2);
}

TEST_F(InputTest, TheRightButtonPressesTheSameFingerHard) {
    InputFeed::SetMouseButton(MouseButton::Left, true);
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).pressure, 0);
    Hand::PressHard({5, 5});
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).pressure, Input::GetTouch(0).maximumPossiblePressure);
    Hand::ReleaseHard();
    EXPECT_EQ(Input::GetTouch(0).pressure, 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TheWheelPinchesAroundThePointerWithoutClicking) {
    const auto distance = [] { return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
    InputFeed::MoveMouse({200, 300});
    for (const float notches : {1.0f, -1.0f}) {
        InputFeed::TurnWheel(notches);
        RunFrames();
        const float start = distance();
        EXPECT_FALSE(Input::GetMouseButton(0));
        // The ratio has to be read in the very frame that ends the touches, as GetTouch throws
        // once they are gone. One notch gives 1.4 times the first distance, one notch the other
        // way 0.6 times.
        ASSERT_TRUE(RunUntil([] { return Input::GetTouch(0).HasEnded(); }, 1));
        EXPECT_NEAR(distance() / start, 1 + 0.4f * notches, 1e-3f);
        EXPECT_THAT((Input::GetTouch(0).position + Input::GetTouch(1).position) / 2, IsNear(Vector2(200, 300), 0.1f));
    }
}

TEST_F(InputTest, KeysFeedTheAxesAndLosingTheFocusLetsGoOfEverything) {
    InputFeed::SetKey(KeyCode::LeftArrow, true);
    InputFeed::SetKey(KeyCode::UpArrow, true);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::SetKey(KeyCode::Escape, true);
    InputFeed::SetKey(KeyCode::Escape, false);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_EQ(Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")), Vector2(-1, 1));

    // The touch is canceled, not ended, and the held keys count as released. The button can then
    // go down anew though no release was fed.
    InputFeed::CancelAll();
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}
