/*
 * Runs the pilot's text steps against a small scene and checks what they do or why they refuse.
 * FailureOf parses a line and carries it out on the fixture's pilot, so the steps of one test
 * build on each other in the scene, the clock and the frame count. PilotProbe sits on two of the
 * objects and records the touches that reach it, which ties a step to its effect in the game.
 */
#include "pilot/steps.h"

#include "pilot/game_state.h"
#include "pilot/pilot.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/storage/player_prefs.h"
#include "support/game_test.h"

using testing::HasSubstr;

/// Counts the touches that land on its collider.
class PilotProbe : public Script {
public:
    // The steps name these fields and the method as text, as in PilotProbe.taps, so they must be
    // described under the same names.
    void Describe(Schema& schema) override {
        schema.Field("taps", taps);
        schema.Field("seconds", seconds);
        schema.Method("AddTaps", &PilotProbe::AddTaps);
    }

protected:
    void Update() override {
        // Added ahead of the return, so that time also counts in frames without a touch; the step
        // that waits for seconds needs that.
        seconds += Time::GetDeltaTime();
        if (!Input::GetMouseButtonDown(0)) return;
        const Ray ray = Camera::GetAllCameras()[0]->ScreenPointToRay(Input::GetTouch(0).position);
        if (GetComponent<Collider>()->Raycast(ray)) ++taps;
    }

private:
    void AddTaps(int count) { taps += count; }

    int taps = 0;
    float seconds = 0;
};
VELTRANE_COMPONENT(PilotProbe);

class PilotStepsTest : public GameTest {
protected:
    PilotStepsTest() {
        // Far lies at x = 40, outside the view. Over at z = -2 stands between the eye at z = -10
        // and Under at 0, so a tap meant for Under would meet Over first.
        Spawn(R"(
name: Menu
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {orthographic: true}}}
  - {name: Play, position: [2, 3, 0], components: {BoxCollider: {}, PilotProbe: {}, TextMesh: {text: Start now}}}
  - {name: Far, position: [40, 0, 0], components: {BoxCollider: {}, PilotProbe: {}, TextMesh: {text: Secret}}}
  - {name: Under, components: {BoxCollider: {}}}
  - {name: Over, position: [0, 0, -2], components: {BoxCollider: {}}}
  - {name: Hidden, active: false, components: {BoxCollider: {}}}
)");
    }

    /// Empty when the step passes.
    std::string FailureOf(const std::string& line) {
        try {
            // Parsing is inside the try as well, so a line that makes no sense and a step that
            // fails in the game both come back as text.
            ParseStep(Words(line))(pilot);
            return "";
        } catch (const StepError& error) {
            return error.what();
        }
    }

    Pilot pilot{1};
};

TEST_F(PilotStepsTest, AJourneyReachesTheGameThroughRealTouches) {
    // The order matters: the first tap makes taps 1, the touch at 0.1 0.1 hits no probe, and
    // AddTaps brings it to 10, which fits both > 9 and <= 10.
    for (const char* line : {"tap Menu/Play  # by path",
                             "expect field Play:PilotProbe.taps = 1",
                             "tap at 0.1 0.1",
                             "call Play:PilotProbe.AddTaps 9",
                             "expect field PilotProbe.taps > 9",
                             "expect field PilotProbe.taps <= 10",
                             "expect field Far:PilotProbe.taps = 0",
                             "wait field PilotProbe.seconds >= 2",
                             "expect text \"Start now\"",
                             "expect not text Secret",
                             "expect not active Hidden",
                             "expect exists Hidden",
                             "expect not exists Ghost",
                             "set float volume 0.7",
                             "expect pref volume = 0.7",
                             "clock set 2031-01-01",
                             "clock add 2 days",
                             "set field Far:PilotProbe.taps 7",
                             "expect field Far:PilotProbe.taps = 7",
                             "expect damage = 0",
                             "expect not damage from Play > 0"}) {
        EXPECT_EQ(FailureOf(line), "") << line;
    }
    // The wait ends once the probe has seen 2 seconds, or 120 frames at 60 a second. The frames
    // used by the earlier taps are part of those seconds, and the later steps add hardly any.
    EXPECT_NEAR(pilot.frameCount, 120, 1);
    EXPECT_EQ(DateTime::Now(), DateTime(2031, 1, 3));
}

TEST_F(PilotStepsTest, AStepThatCannotBeDoneSaysWhy) {
    // Keeps the wait that cannot succeed short; its message quotes this limit.
    pilot.timeLimit = 1;
    // A not turns round the answer about an object, not the failure to find it, so the lines about
    // Ghost still fail. The line "tap lay" shows that a part of the name Play is no match.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Far", "off screen"},
        {"tap Under", "covered by"},
        {"tap Hidden", "inactive"},
        {"tap lay", "no such object"},
        {"wait active Hidden", "timed out after 1 s: it is inactive"},
        {"expect field PilotProbe.taps != 0", "it is '0'"},
        {"expect not field PilotProbe.tops = 0", "'tops'"},
        {"expect pref missing = 0", "not set"},
        {"expect not active Ghost", "no such object"},
        {"expect not not active Ghost", "no such object"},
        {"expect not tappable Ghost", "no such object"},
        {"expect not inview Ghost", "no such object"},
        {"expect not field Ghost:PilotProbe.taps = 3", "no such component"},
        {"call PilotProbe.Explode", "no method"},
        {"set field PilotProbe.taps many", "no flag, number or text 'taps' that takes 'many'"},
        {"load nowhere", "no scene"},
        {"wait frames soon", "expected a number"},
        {"back now", "unexpected 'now'"},
        {"expect text \"open", "quote"},
        {"dance", "no such step"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(FailureOf(line), HasSubstr(reason)) << line;
}

TEST_F(PilotStepsTest, TheMonkeyFindsASmallControl) {
    EXPECT_EQ(FailureOf("monkey 20"), "");
    EXPECT_EQ(FailureOf("expect field Play:PilotProbe.taps >= 3"), "");
}

TEST_F(PilotStepsTest, TheMonkeyReportsAGameThatNoInputChangesAndStopsWhenItQuits) {
    // A stuck game is told through the error log and not as a StepError, so the step itself
    // passes. The probe's seconds rise in each frame and still do not count as a change.
    EXPECT_EQ(FailureOf("monkey 600"), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("stuck in the scene")));
    EXPECT_NEAR(pilot.frameCount, 120 * Time::framesPerSecond, 60) << "it gives up once the game is stuck";

    const int frames = pilot.frameCount;
    Engine::RequestQuit();
    EXPECT_EQ(FailureOf("monkey 60"), "");
    // Once the quit is requested, the step must not run even one more frame.
    EXPECT_EQ(pilot.frameCount, frames);
}

TEST_F(PilotStepsTest, TheHashNoticesEveryKindOfChange) {
    // Looked up once, because the first change renames the object and a later search for Play
    // would miss it.
    GameObject& object = *GameObject::Find("Play");
    // The changes pile up, each measured against the hash just before it. After the second the
    // object is inactive, so its move and turn must count even then. The last two set one key to 1
    // and then to 2, so the value has to be hashed as well as the name.
    const std::function<void()> changes[] = {
        [&] { object.SetName("Stop"); },
        [&] { object.SetActive(false); },
        [&] {
            object.GetTransform().Translate({0, 0.001f, 0});
        },
        [&] {
            object.GetTransform().Rotate({0, 1, 0});
        },
        [] { PlayerPrefs::SetInt("stars", 1); },
        [] { PlayerPrefs::SetInt("stars", 2); },
    };
    for (const auto& change : changes) {
        const std::uint64_t before = HashGameState();
        change();
        EXPECT_NE(HashGameState(), before);
    }
}
