/*
 * Watches blinking targets frame by frame and compares the result with a string of ones and zeros,
 * so both the length and the order of the phases are fixed. Two tests watch whether an object is
 * active, the third which of two colours a material has. The strings depend on the length of a
 * test frame.
 */
#include "effects/animation/blink_components.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

namespace {

class BlinkTest : public GameTest {
protected:
    /// One digit for each of the next frames.
    static std::string Watch(int frames, const std::function<bool()>& isOn) {
        // The state is read after each frame has run, so the first digit already includes one
        // update.
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            seen += isOn() ? '1' : '0';
        }
        return seen;
    }
};

TEST_F(BlinkTest, ShowingAHiddenTargetCountsAsTheFirstBlink) {
    auto& blink =
        Spawn<SingleBlink>("{components: {SingleBlink: {target: ./A}}, children: [{name: A, active: false}]}");
    const EventCounter finished(blink.OnFinished);
    blink.StartBlink();
    // The first frame shows the hidden target; it is hidden twice more and then stays shown.
    EXPECT_EQ(Watch(7, [&] { return blink.target->IsActiveSelf(); }), "1010111");
    blink.Stop();
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(BlinkTest, ALoopEndsOnlyByStoppingWhichRestoresTheLook) {
    auto& blink = Spawn<BlinkComponent>(
        "{components: {BlinkComponent: {targets: [./A], count: 1, loop: true, period: 0.03}}, children: [{name: A}]}");
    const EventCounter finished(blink.OnFinished);
    const auto isShown = [&] { return blink.targets[0]->IsActiveSelf(); };
    blink.StartBlink();
    // A period of 0.03 s is slightly under two frames, hence the pairs of equal digits. The count
    // of 1 does not end the loop.
    EXPECT_EQ(Watch(6, isShown), "100110");
    // The last digit was 0, so the target is hidden at this moment and Stop has to show it again.
    blink.Stop();
    EXPECT_EQ(Watch(3, isShown), "111");
    EXPECT_EQ(finished.Count(), 1);
}

TEST_F(BlinkTest, ColoursWaitForTheDelayAndResumeInPhase) {
    auto& blink = Spawn<ColorBlink>(
        "components: {MeshRenderer: {mesh: quad}, ColorBlink: {renderers: [.], count: 1, period: 0.03, startDelay: "
        "0.02}}");
    const auto isFirst = [&] { return blink.renderers[0]->GetMaterial()->GetColor() == Color::white; };
    blink.Start(Color::white, Color::black);
    EXPECT_EQ(Watch(8, isFirst), "11100111");

    // The second colour resumes with 0.02 of its 0.03 s already spent. The remaining 0.01 s is
    // less than a frame, so the next frame has the first colour.
    blink.ResumeFrom(false, 0.02f, Color::white, Color::black, 0);
    EXPECT_FALSE(isFirst());
    EXPECT_EQ(Watch(3, isFirst), "111");
}

}  // namespace
