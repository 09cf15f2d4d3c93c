/*
 * Checks a debugging panel that pauses particle systems at a set time and steps them by hand. The
 * space key shows and hides the panel, and clicks reach its buttons only through input followed by
 * a GUI pass, which the helpers keep in that order.
 */
#include "effects/debug/particle_time_debugger.h"

#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"
#include "support/hand.h"

namespace {

class ParticleTimeDebuggerTest : public GameTest {
protected:
    /// Without a picture OnGUI comes only from here.
    static void Step() {
        RunFrames();
        Gui::Collect();
    }
    static void Click(float x, float yFromTop) {
        Step();
        // Rows are measured from the top, but finger positions count up from the bottom, so the
        // height is flipped.
        InputFeed::PressFinger(0, {x, Screen::GetHeight() - yFromTop});
        Step();
        InputFeed::ReleaseFinger(0);
        Step();
    }
};

TEST_F(ParticleTimeDebuggerTest, ASystemPausesAtItsTimeAndStepsOneFrameAtATime) {
    // The text ends inside an open brace, so each spawn adds its own fields and closes it.
    const std::string effect = "components: {ParticleSystem: {emissionRate: 10, duration: 5}, ParticleTimeDebugger: {";
    ParticleSystem& first = Spawn<ParticleSystem>(effect + "pauseTime: 0.5}}");
    ParticleSystem& second = Spawn<ParticleSystem>(effect + "}}");
    RunSeconds(1);
    EXPECT_NEAR(first.GetTime(), 0.5f, 0.02f);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_NEAR(second.GetTime(), 1, 0.02f);

    Hand::HitKey(KeyCode::Space);
    EXPECT_TRUE(first.GetComponent<ParticleTimeDebugger>()->IsPanelShown());
    // The second row's buttons: play and pause at about x 210, the step after them.
    Click(210, 32 + 32 + 16);
    EXPECT_FALSE(second.IsPlaying());
    const float paused = second.GetTime();
    Click(290, 32 + 32 + 16);
    Step();
    // Several frames have run since the click, so a difference of 1/60 s also shows that the
    // system did not go on playing.
    EXPECT_NEAR(second.GetTime() - paused, 1 / 60.0f, 1e-4f) << "one frame";
    EXPECT_FALSE(second.IsPlaying());

    Hand::HitKey(KeyCode::Space);
    EXPECT_FALSE(first.GetComponent<ParticleTimeDebugger>()->IsPanelShown());
}

}  // namespace
