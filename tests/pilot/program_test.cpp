/*
 * Runs the built pilot program in a shell and judges it by its exit status, its output and the
 * files it leaves. Each test writes scenes and a script into the asset folder, starts the program
 * through Run or Follow, and looks above all at the last line, which gives the frames played, the
 * errors and a hash. Frame counts are exact: a launch or a load takes one frame, and a wait adds
 * its own number. Every run is a new process, so only files carry over from one to the next.
 */
#include <fstream>
#include <regex>

#include "support/game_test.h"
#include "support/shell.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Runs the real program, on a small game of its own.
class PilotProgramTest : public GameTest {
protected:
    PilotProgramTest() {
        // The falling stone gives the scene something that changes from frame to frame. Some tests
        // replace this scene with their own.
        WriteAsset("scenes/boot.yaml", R"(
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
  - {name: Stone, components: {SphereCollider: {}, Rigidbody: {useGravity: true}}}
  - {name: Label, components: {TextMesh: {text: Hello}}}
)");
    }

    ShellResult Run(const std::string& arguments) {
        // The boot scene lies one folder below the asset folder, so going up twice from the file
        // gives the folder to run in, and the program can be given a dot as its assets.
        const std::filesystem::path folder = Resources::FindFile("scenes/boot.yaml")->parent_path().parent_path();
        const std::filesystem::path program = GetBuildFolder() / "veltrane-pilot";
        return RunShell(folder, Text::Format("'{}' --assets . {}", program.string(), arguments));
    }

    ShellResult Follow(const std::string& script, const std::string& options = "") {
        // The script has the same name each time, so a later call in a test replaces the earlier
        // one.
        WriteAsset("test.pilot", script);
        return Run(options + " test.pilot");
    }
};

TEST_F(PilotProgramTest, ARestartKeepsOnlyWhatWasSaved) {
    WriteAsset("common/start.pilot", "launch\nwait frames 9\n");
    const ShellResult result = Follow(R"(
include common/start.pilot
set int stars 12
restart
expect not exists Stone
expect pref stars = 12
include common/start.pilot
)");
    EXPECT_TRUE(result.succeeded) << result.output;
    // Each launch makes 1 frame and each wait 9, so the two rounds give 20. The restart adds none.
    EXPECT_THAT(result.GetLastLine(), ContainsRegex("^frames=20 errors=0 hash=[0-9a-f]{16}$"));
    // A new run of the program starts without the star count that the run before it saved.
    EXPECT_TRUE(Follow("expect not pref stars").succeeded);
}

TEST_F(PilotProgramTest, AFailedStepOrALoggedErrorFailsTheRun) {
    // The second line fails, so the wait is never reached and the count stays at the one frame of
    // the launch.
    const ShellResult failedStep = Follow("launch\nexpect scene title\nwait frames 50");
    EXPECT_FALSE(failedStep.succeeded);
    EXPECT_THAT(failedStep.output, HasSubstr("test.pilot:2: expect scene title: the scene is 'boot'"));
    EXPECT_THAT(failedStep.GetLastLine(), HasSubstr("frames=1 errors=1"));

    WriteAsset("scenes/faulty.yaml", "children: [{components: {Nonsense: {}}}]");
    // A logged error does not stop the script. The load and the launch give 2 frames, and the
    // error from before the restart still counts at the end.
    const ShellResult loggedError = Follow("load faulty\nrestart\nlaunch");
    EXPECT_FALSE(loggedError.succeeded);
    EXPECT_THAT(loggedError.GetLastLine(), HasSubstr("frames=2 errors=1"));
}

// Two seconds in, the boot scene asks an animation of an object that has none.
TEST_F(PilotProgramTest, TheMonkeyStopsAtTheFirstErrorOfPlayAndNamesIt) {
    WriteAsset("scenes/boot.yaml", R"(
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {}}}
  - {name: Flaw, components: {ActionList: {items: [{kind: PlayAnimation, target: ., delay: 2}]}}}
)");
    const ShellResult result = Run("--monkey 60 --size 90x160");
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, ContainsRegex("The monkey stops, 2 s into its play, in the scene boot, no screen, where "
                                             "the game logged an error: Flaw \\(ActionList\\): used a reference to a "
                                             "missing or destroyed Animation"));
    // The match keeps iterators into this string, so the string has to live as long as the match.
    const std::string last = result.GetLastLine();
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(last, frames, std::regex("^frames=([0-9]+) errors=1 ")));
    // The monkey was given 60 seconds, and fewer than 3 seconds of frames show that it stopped
    // soon after the error.
    EXPECT_LT(std::stoi(frames[1]), 3 * Time::framesPerSecond);
}

TEST_F(PilotProgramTest, RenderingChangesNothingAboutThePlay) {
    const std::string script = "launch\nmonkey 1\nscreenshot shots/end.png";
    const ShellResult plain = Follow(script, "--seed 5 --size 90x160");
    const ShellResult rendered = Follow(script, "--seed 5 --size 90x160 --render");
    EXPECT_TRUE(plain.succeeded && rendered.succeeded) << plain.output << rendered.output;
    // The last lines hold the frames, the errors and the hash, so equal lines mean the same play
    // with and without pictures.
    EXPECT_EQ(rendered.GetLastLine(), plain.GetLastLine());
    EXPECT_TRUE(Resources::FindFile("shots/end.png"));
    // Another seed must change the line. Otherwise the comparison above would prove nothing.
    EXPECT_NE(Follow(script, "--seed 6 --size 90x160").GetLastLine(), plain.GetLastLine());
}

// Reloading the open scene is a visit of its own, so that a run of many loads shows the memory after each.
TEST_F(PilotProgramTest, AScriptThatNeedsAScreenOfItsOwnGetsItAlsoAfterARestart) {
    // The size in the script wins over the one given as an option. The second picture is taken
    // after a restart, to see that the size is still in force.
    const ShellResult result =
        Follow("needs size 90x160\nlaunch\nscreenshot shots/first.png\nrestart\nlaunch\nscreenshot shots/second.png",
               "--size 300x200 --render");
    EXPECT_TRUE(result.succeeded) << result.output;
    // A PNG gives its width and height as 32-bit big-endian numbers from its 16th byte.
    for (const char* const file : {"shots/first.png", "shots/second.png"}) {
        std::ifstream picture(Resources::FindFile(file).value(), std::ios::binary);
        unsigned char header[24] = {};
        picture.read(reinterpret_cast<char*>(header), sizeof header);
        // The two lower bytes of the width are enough for these sizes: 90 is stored as 0, 0, 0,
        // 90. The height follows in the next four bytes.
        EXPECT_EQ(header[18] << 8 | header[19], 90) << file;
        EXPECT_EQ(header[22] << 8 | header[23], 160) << file;
    }
}

// The pictures go to a window of a virtual display at the game's pace, so that a second of play takes a second, and
// the play is what it is offscreen.
TEST_F(PilotProgramTest, AWindowedRunShowsItsPicturesAtTheGamesPace) {
    // Without these tools there can be no window, so the test is skipped rather than failed.
    if (!RunShell(".", "command -v xvfb-run && command -v Xvfb").succeeded)
        GTEST_SKIP() << "xvfb-run and Xvfb are needed for a window without a display";
    const std::string script = "launch\nwait frames 59\nscreenshot shots/window.png";
    const ShellResult offscreen = Follow(script, "--size 480x360 --render");
    const std::filesystem::path folder = Resources::FindFile("test.pilot")->parent_path();
    // The offscreen run has just written this file. It is removed so that the picture read below
    // can only come from the windowed run.
    std::filesystem::remove(folder / "shots/window.png");
    // The shell takes the time in nanoseconds before and after the program and prints the
    // difference in milliseconds. The line is printed only if the program succeeds, because of the
    // && before it.
    const ShellResult windowed = RunShell(
        folder,
        Text::Format("xvfb-run -a -s '-screen 0 640x480x24' sh -c 'start=$(date +%s%N); \"{}\" --assets . "
                     "--size 480x360 --window test.pilot && echo took=$(( ($(date +%s%N) - start) / 1000000 ))'",
                     (GetBuildFolder() / "veltrane-pilot").string()));
    ASSERT_TRUE(windowed.succeeded) << windowed.output;
    std::smatch took;
    ASSERT_TRUE(std::regex_search(windowed.output, took, std::regex("took=([0-9]+)"))) << windowed.output;
    // Sixty frames at sixty a second, the first of them at once.
    EXPECT_GE(std::stoi(took[1]), 950);
    // Everything before the time is the program's own output. It must contain the line of the
    // offscreen run, hash included.
    const std::string last = windowed.output.substr(0, took.position());
    EXPECT_THAT(last, HasSubstr(offscreen.GetLastLine()));
    std::ifstream picture(Resources::FindFile("shots/window.png").value(), std::ios::binary);
    unsigned char header[24] = {};
    picture.read(reinterpret_cast<char*>(header), sizeof header);
    // 480 is stored as 1 and 224 in the lower bytes, that is 256 + 224.
    EXPECT_EQ(header[18] << 8 | header[19], 480);
    EXPECT_EQ(header[22] << 8 | header[23], 360);
}

TEST_F(PilotProgramTest, MeasuringReportsEachVisitToAScene) {
    // This makes three visits to one scene: 1 + 9 = 10 frames, 1 + 4 = 5 after the load, and 1
    // after the restart.
    const ShellResult result = Follow("launch\nwait frames 9\nload boot\nwait frames 4\nrestart\nlaunch", "--measure");
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, ContainsRegex("measure scene boot: frames=10 load=[0-9.]+ ms frame-ms p50="));
    EXPECT_THAT(result.output, ContainsRegex("measure scene boot: frames=5 .* resident=[0-9.]+ MiB"));
    // A visit's peak takes in every moment of it, its end too.
    const std::regex memory("resident=([0-9.]+) MiB peak=([0-9.]+) MiB");
    int visits = 0;
    // An iterator made without arguments marks the end of the matches.
    for (std::sregex_iterator found(result.output.begin(), result.output.end(), memory), end; found != end; ++found) {
        EXPECT_GE(std::stod((*found)[2]), std::stod((*found)[1])) << found->str();
        ++visits;
    }
    // The number of visits is checked too, since a loop that found nothing would pass.
    EXPECT_EQ(visits, 3);
    // The restart divides the measurement into two runs, of 10 + 5 = 15 frames and of 1, while the
    // last line adds them up to 16.
    EXPECT_THAT(result.output, ContainsRegex("measure run: frames=15 wall=[0-9.]+ s speed=[0-9.]+x"));
    EXPECT_THAT(result.output, HasSubstr("measure run: frames=1 "));
    EXPECT_THAT(result.GetLastLine(), HasSubstr("frames=16 errors=0"));
}

TEST_F(PilotProgramTest, TheAssetCheckReportsBadReferencesMissingTextsAndUnusedClasses) {
    // Two of these prefabs are faulty, one with a sound that does not exist and one with an
    // unknown text key. The third has a known key and must not be mentioned.
    WriteAsset("prefabs/mute.yaml", "components: {AudioSource: {clip: no_such_sound}}");
    WriteAsset("prefabs/sign.yaml", "components: {TextMesh: {}, LocalizedText: {key: no.such.text}}");
    WriteAsset("prefabs/plain_sign.yaml", "components: {TextMesh: {}, LocalizedText: {key: ui.ok}}");
    const ShellResult result = Run("--check-assets");
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, ContainsRegex("mute.yaml:1.*no_such_sound"));
    EXPECT_THAT(result.output, HasSubstr("prefabs/sign: sign (LocalizedText): unknown text key \"no.such.text\""));
    EXPECT_THAT(result.output, Not(HasSubstr("prefabs/plain_sign:")));
    // The boot scene uses a Rigidbody, so it must not be listed as unused. The line break in the
    // text keeps a longer class name with the same beginning from matching.
    EXPECT_THAT(result.output, Not(HasSubstr("unused component: Rigidbody\n")));
}

TEST_F(PilotProgramTest, AScriptBranchesRepeatsAndHandsArgumentsToWhatItIncludes) {
    // Moves the count from the first argument to the second, and takes one frame when it does so.
    WriteAsset("common/lap.pilot", "if pref laps = $1\n  set int laps $2\n  wait frames 1\nend\n");
    // The steps are included from the highest to the lowest, so a pass makes only one of them: the
    // first goes from 0 to 1, the next to 2, the third to 3. In the opposite order one pass would
    // do all three.
    const ShellResult result = Follow(R"(
launch
set int laps 0
repeat 5 until pref laps = 3
  include common/lap.pilot 2 3
  include common/lap.pilot 1 2
  include common/lap.pilot 0 1
end
if pref laps = 3
  wait frames 10
else
  wait frames 1000
end
restart
expect pref laps = 3
)");
    EXPECT_TRUE(result.succeeded) << result.output;
    // One frame for the launch, three for the passes and ten for the first branch make 14. The
    // other branch would have added 1000.
    EXPECT_THAT(result.GetLastLine(), HasSubstr("frames=14 errors=0"));
}

TEST_F(PilotProgramTest, ALoopThatNeverEndsOrABlockOutOfPlaceFailsTheRun) {
    // Each script breaks one rule and is paired with a part of the message that must name it.
    const std::pair<const char*, const char*> cases[] = {
        {"launch\nrepeat 2 until pref laps\n  wait frames 1\nend", "not so after 2 passes: it is not set"},
        {"repeat 2 until pref laps\n  restart\nend", "a restart cannot be inside a repeat"},
        {"launch\nend", "an end without an if or a repeat"},
        {"if pref laps\nelse\nelse\nend", "an else without an if"},
        {"if pref laps\n  launch", "the block has no end"},
        {"repeat twice until pref laps\nend", "expected a number"},
        {"include common/lap.pilot 0", "the include gives no $2"},
        {"needs size 0x800", "expected a size such as 450x800"},
    };
    // The file uses two arguments, and the case that includes it gives only one.
    WriteAsset("common/lap.pilot", "if pref laps = $1\n  set int laps $2\nend\n");
    for (const auto& [script, reason] : cases) {
        const ShellResult result = Follow(script);
        EXPECT_FALSE(result.succeeded) << script;
        EXPECT_THAT(result.output, HasSubstr(reason)) << script;
    }
}

TEST_F(PilotProgramTest, RefusesASeedOrAMonkeyTimeOutOfRange) {
    // The seeds are too large, negative or followed by a letter. The times are not finite,
    // negative or far too long, though nan, inf and 1e30 are all valid as floating-point text.
    const std::pair<const char*, const char*> cases[] = {
        {"--seed 99999999999999999999999", "--seed: expected a whole number"},
        {"--seed -1", "--seed: expected a whole number"},
        {"--seed 7x", "--seed: expected a whole number"},
        {"--monkey nan", "--monkey: expected seconds"},
        {"--monkey inf", "--monkey: expected seconds"},
        {"--monkey -3", "--monkey: expected seconds"},
        {"--monkey 1e30", "--monkey: expected seconds"},
    };
    for (const auto& [options, reason] : cases) {
        const ShellResult result = Run(options);
        EXPECT_FALSE(result.succeeded) << options;
        EXPECT_THAT(result.output, HasSubstr(reason)) << options;
    }
    // This is 2^64 - 1, the largest number that 64 bits hold, and it must still be accepted.
    const ShellResult largest = Follow("launch\nwait frames 2", "--seed 18446744073709551615");
    EXPECT_TRUE(largest.succeeded) << largest.output;
}
