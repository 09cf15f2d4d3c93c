/*
 * Checks how the curtain's fades, its events and the global touch switch depend on each other. The
 * fixture spawns one curtain and counts its covered and uncovered events from the start of a test.
 */
#include "ui/screen_curtain.h"

#include "foundation/input_layer.h"
#include "support/game_test.h"

class ScreenCurtainTest : public GameTest {
protected:
    /// Its cover fades in 0.3 s.
    ScreenCurtain& curtain = Spawn<ScreenCurtain>("prefab: managers/curtain");
    const EventCounter covered{ScreenCurtain::OnCovered};
    const EventCounter uncovered{ScreenCurtain::OnUncovered};
};

TEST_F(ScreenCurtainTest, TouchesComeBackOnlyOnceTheCoverHasGoneAndOnlyIfAllowed) {
    struct Case {
        bool blockInput;
        bool keepBlocked;
        bool touchesWhileCovering;
        bool touchesAfter;
    };
    for (const Case each : {Case{true, false, false, true}, {false, false, true, true}, {true, true, false, false}}) {
        // The last case leaves the touches switched off, and the switch is shared by everything
        // that reads InputLayer, so each case starts by switching them on.
        InputLayer::SetTouchEnabled(true);
        curtain.SetBlockInput(each.blockInput);
        curtain.SetKeepInputBlocked(each.keepBlocked);
        const int uncoveredBefore = uncovered.Count();

        curtain.Show(true);
        // A third of the 0.3 s has passed when the curtain turns back, so it has never covered the
        // screen. The uncovered event must still come, since callers wait for it, but the covered
        // one must not.
        RunSeconds(0.1f);
        curtain.Show(false);
        RunFrames();
        EXPECT_EQ(InputLayer::IsTouchEnabled(), each.touchesWhileCovering) << "turned back half way";
        EXPECT_TRUE(curtain.IsVisible());
        RunSeconds(0.5f);
        EXPECT_FALSE(curtain.IsVisible());
        EXPECT_EQ(InputLayer::IsTouchEnabled(), each.touchesAfter);
        EXPECT_EQ(uncovered.Count(), uncoveredBefore + 1);
    }
    EXPECT_EQ(covered.Count(), 0) << "no cover ever came down";
}

TEST_F(ScreenCurtainTest, AnImmediateChangeTellsNobodyButSetsTheTouches) {
    curtain.ShowImmediate(true);
    EXPECT_TRUE(curtain.IsVisible());
    EXPECT_FALSE(InputLayer::IsTouchEnabled());
    curtain.ShowImmediate(false);
    RunFrames(2);
    EXPECT_FALSE(curtain.IsVisible());
    EXPECT_TRUE(InputLayer::IsTouchEnabled());
    // Code that waits for either event must not rely on ShowImmediate to raise it, although the
    // touches follow as in a fade.
    EXPECT_EQ(covered.Count() + uncovered.Count(), 0);
}

TEST_F(ScreenCurtainTest, ALongerFadeLeavesTheWakeLengthAlone) {
    curtain.SetDuration(1);
    curtain.Show(true);
    // The usual 0.3 s are long over at 0.6 s, yet the cover is not down, because the length set
    // above is 1 s. It is down by 1.1 s, while GetDuration still gives the length the curtain woke
    // with.
    RunSeconds(0.6f);
    EXPECT_EQ(covered.Count(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(covered.Count(), 1);
    EXPECT_FLOAT_EQ(curtain.GetDuration(), 0.3f);
}
