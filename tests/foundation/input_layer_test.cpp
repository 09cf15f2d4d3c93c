/*
 * Checks how the InputLayer turns touches into pointer events and taps, and how it reports them
 * through another pair of events while touch is disabled. Counters on all five events show that a
 * touch takes one route or the other.
 */
#include "foundation/input_layer.h"

#include "support/game_test.h"
#include "support/hand.h"

namespace {

class InputLayerTest : public GameTest {
protected:
    InputLayerTest() {
        Add<InputLayer>();
        RunSeconds(1);
    }

    static void HoldFor(float seconds) {
        Hand::Press({100, 100});
        // The hold is counted in frames, so it also lasts its full length when the time scale is
        // 0.
        RunFrames(Mathf::RoundToInt(seconds * Time::framesPerSecond));
        Hand::Release();
    }

    // The counters are members with initializers, so they listen before the constructor body adds
    // the layer.
    EventCounter downs{InputLayer::OnPointerDown};
    EventCounter taps{InputLayer::OnTap};
    EventCounter ups{InputLayer::OnPointerUp};
    EventCounter blockedDowns{InputLayer::OnEvent19};
    EventCounter blockedUps{InputLayer::OnMouseUp};
};

TEST_F(InputLayerTest, OnlyAShortPressIsATapUnlessTheGameStandsStill) {
    HoldFor(0.2f);
    EXPECT_EQ(taps.Count(), 1);
    HoldFor(0.3f);
    EXPECT_EQ(taps.Count(), 1);
    Time::SetTimeScale(0);
    // Sixty frames pass, but the game's clock stands still, so even this long press counts as
    // short.
    HoldFor(1);
    EXPECT_EQ(taps.Count(), 2);
    EXPECT_EQ(downs.Count(), 3);
    EXPECT_EQ(ups.Count(), 3);
}

TEST_F(InputLayerTest, ATouchIsReportedAsAPointerOrAsBlockedButNeverAsBoth) {
    Hand::Press({100, 100});
    EXPECT_EQ(blockedDowns.Count(), 0);

    // Touch is switched off while the finger is down. Its release is then reported as blocked,
    // which makes two blocked releases against one blocked press.
    InputLayer::SetTouchEnabled(false);
    Hand::Release();
    Hand::Tap({100, 100});
    EXPECT_EQ(downs.Count(), 1);
    EXPECT_EQ(ups.Count(), 0);
    EXPECT_EQ(blockedDowns.Count(), 1);
    EXPECT_EQ(blockedUps.Count(), 2);
}

}  // namespace
