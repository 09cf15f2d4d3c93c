#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/core/text.h"
#include "platform/storage/profile.h"
#include "progression/player_progress.h"
#include "support/game_test.h"
#include "support/shell.h"

using testing::ContainsRegex;
using testing::HasSubstr;

/// Runs the real program, without a display or a sound device, on an empty first scene.
class MainTest : public GameTest {
protected:
    ShellResult Run(const std::string& commands) {
        return RunShell(scratchFolder, "build='" + GetBuildFolder().string() + "'" + R"(
mkdir -p game/assets/scenes && cd game && cp "$build/veltrane" . || exit
ln -s "$build/assets/shaders" "$build/assets/data" assets
echo 'children: [{components: {Camera: {}}}]' > assets/scenes/boot.yaml
)" + quietly + commands);
    }

    static constexpr const char* quietly = R"(
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME="$PWD/home" XDG_RUNTIME_DIR="$PWD" ALSOFT_DRIVERS=none
)";
};

/// Runs the real game in a window of a virtual display. The window is 0.9 times as high as the display, and 3:4.
class RealWindowTest : public MainTest {
protected:
    void SetUp() override {
        if (!RunShell(scratchFolder, "command -v xvfb-run && command -v Xvfb && command -v xdotool").succeeded)
            GTEST_SKIP() << "xvfb-run, Xvfb and xdotool are needed to play the game in a window without a display";
    }

    /// `session` starts "$build/veltrane".
    ShellResult RunInWindow(const std::string& session, const std::string& display = "600x800") {
        return RunShell(scratchFolder, "export build='" + GetBuildFolder().string() + "'\nmkdir -p game && cd game\n" +
                                           quietly + "cat > session <<'END'\n" + session + "END\n" +
                                           "xvfb-run -a -s '-screen 0 " + display + "x24' sh session\n");
    }

    /// Where the game keeps its saves in such a run.
    std::filesystem::path GetProfileFolder() const { return scratchFolder / "game/home/veltrane"; }
};

TEST_F(MainTest, PlaysSilentlyKeepsASecondCopyOutAndEndsCleanlyOnASignal) {
    const ShellResult result = Run(R"sh(
export SDL_VIDEODRIVER=offscreen
timeout -k 1 60 ./veltrane 2> log &
until grep -qs silent log; do kill -0 $! || { cat log; exit 1; }; sleep 0.05; done
timeout 20 ./veltrane
echo "second=$?"
kill -TERM $!
wait $!
)sh");
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("second=1\n"));
    EXPECT_THAT(result.output, HasSubstr("already"));
}

// A terminal that is closed hangs up on the game that it started, which then ends as on any other signal.
TEST_F(MainTest, AHangUpEndsTheGameCleanly) {
    const ShellResult result = Run(R"sh(
export SDL_VIDEODRIVER=offscreen
timeout -k 1 60 ./veltrane 2> log &
until grep -qs silent log; do kill -0 $! || { cat log; exit 1; }; sleep 0.05; done
kill -HUP $!
wait $!
echo "status=$?"
)sh");
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("status=0\n"));
}

TEST_F(MainTest, WithoutADisplayItSaysSo) {
    const ShellResult result = Run("SDL_VIDEODRIVER=x11 ./veltrane");
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, HasSubstr("No display was found"));
}

TEST_F(MainTest, TakesNoOptionsAndNamesAMissingFirstScene) {
    const ShellResult result = Run(R"sh(
./veltrane --fast
echo "option=$?"
VELTRANE_FIRST_SCENE=nowhere ./veltrane
)sh");
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.output, HasSubstr("option=2\n"));
    EXPECT_THAT(result.output, HasSubstr("\"nowhere\", but there is no such scene"));
}

TEST_F(MainTest, ADamagedOrEmptyFirstSceneIsToldAsMissingContentIs) {
    const ShellResult result = Run(R"sh(
export SDL_VIDEODRIVER=offscreen
echo 'children: [' > assets/scenes/boot.yaml
timeout 30 ./veltrane
echo "damaged=$?"
: > assets/scenes/boot.yaml
timeout 30 ./veltrane
echo "empty=$?"
)sh");
    EXPECT_THAT(result.output, HasSubstr("damaged=1\n"));
    EXPECT_THAT(result.output, HasSubstr("empty=1\n"));
    EXPECT_THAT(result.output, ContainsRegex("cannot start.\n\n/.*/scenes/boot.yaml:2: end of sequence flow"));
    EXPECT_THAT(result.output, ContainsRegex("cannot start.\n\n/.*/scenes/boot.yaml: the scene holds nothing"));
}

TEST_F(RealWindowTest, AClickReachesItsButtonAndIsKeptAfterASignal) {
    const std::string key = PrefKeys::StageState(PlayMode::Campaign, 1);
    // The point is on the first stage's state button. Clicks that come before the first picture hit nothing.
    const ShellResult result = RunInWindow("key='" + key + "'" + R"sh(
VELTRANE_FIRST_SCENE=save_data timeout -k 5 120 "$build/veltrane" &
until grep -qsF "$key" home/veltrane/save.db*; do
    kill -0 $! || exit 1
    xdotool search --onlyvisible --name '^Veltrane$' mousemove --window %1 135 82 click 1
    sleep 0.2
done
kill -TERM $!
wait $!
)sh",
                                           "640x480");
    ASSERT_TRUE(result.succeeded) << result.output;
    ASSERT_EQ(Profile::Open(GetProfileFolder()).error, "");
    EXPECT_TRUE(PrefsStore::HasKey(key));
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::StageState(PlayMode::Campaign, 2)));
    Profile::Close();
}

TEST_F(RealWindowTest, IsPlayedByMouseFromTheTitleOverTheMapIntoAStage) {
    ASSERT_EQ(Profile::Open(GetProfileFolder()).error, "");
    PrefsStore::SetScrambledInt(PrefKeys::started, 1);
    PrefsStore::SetInt(PrefKeys::level, 1);
    PrefsStore::SetInt(PrefKeys::phase, PlayerProgress::phaseRegular);
    Profile::Close();

    // The point is on the map's play button, the loading screen's button and the power-up shop's, 84 units below the
    // middle of a view 200 units high. Each key is saved when the game gets there: the map, its play button and the
    // stage's start.
    const std::string keys = Text::Join(
        {PrefKeys::StageState(PlayMode::Campaign, 1), PrefKeys::playCount, PrefKeys::showcaseSelection}, " ");
    const ShellResult result = RunInWindow("keys='" + keys + "'" + R"sh(
timeout -k 5 150 "$build/veltrane" 2> log &
for key in $keys; do
    until grep -qsF "$key" home/veltrane/save.db*; do
        kill -0 $! || { cat log; exit 1; }
        xdotool search --onlyvisible --name '^Veltrane$' mousemove --window %1 270 662 click 1
        sleep 0.3
    done
    echo "reached $key"
done
kill -TERM $!
wait $!
)sh");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr(std::string("reached ") + PrefKeys::showcaseSelection));
    ASSERT_EQ(Profile::Open(GetProfileFolder()).error, "");
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::StageState(PlayMode::Campaign, 1)), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::playCount), 1);
    EXPECT_TRUE(PrefsStore::HasKey(PrefKeys::showcaseSelection));
    Profile::Close();
}

TEST_F(RealWindowTest, ASignalWaitsForNoClickWhenTheSavesFolderWasDeletedInPlay) {
    const std::string key = PrefKeys::StageState(PlayMode::Campaign, 1);
    // The quit's save makes the folder again, whose notice would come in the system's box, waiting for a click.
    const ShellResult result = RunInWindow("key='" + key + "'" + R"sh(
VELTRANE_FIRST_SCENE=save_data timeout -k 5 120 "$build/veltrane" 2> log &
game=$!
until grep -qsF "$key" home/veltrane/save.db*; do
    kill -0 $game || exit 1
    xdotool search --onlyvisible --name '^Veltrane$' mousemove --window %1 135 82 click 1
    sleep 0.2
done
rm -rf home/veltrane
kill -TERM $game
for tenth in $(seq 100); do kill -0 $game 2> /dev/null || break; sleep 0.1; done
if kill -0 $game 2> /dev/null; then echo "still waiting"; kill -KILL $game; exit 1; fi
wait $game
echo "status=$?"
cat log
)sh",
                                           "640x480");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("status=0\n"));
    EXPECT_THAT(result.output, HasSubstr("made again with all your progress"));
    ASSERT_EQ(Profile::Open(GetProfileFolder()).error, "");
    EXPECT_TRUE(PrefsStore::HasKey(key));
    Profile::Close();
}

// Without a window manager nobody takes the request for full screen: the window covers the display by itself, so that
// the picture drawn at the display's size is the window's, and goes back as it was.
TEST_F(RealWindowTest, FullScreenWithoutAWindowManagerCoversTheDisplayAndGoesBack) {
    const ShellResult result = RunInWindow(R"sh(
VELTRANE_FIRST_SCENE=save_data timeout -k 5 120 "$build/veltrane" &
game=$!
until window=$(xdotool search --onlyvisible --name '^Veltrane$'); do kill -0 $game || exit 1; sleep 0.2; done
bounds() { xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9,]*\).*/\1/p; s/ *Geometry: //p' | paste -sd' '; }
before=$(bounds)
xdotool key --window "$window" F11
sleep 1
echo "covered: $(bounds)"
xdotool key --window "$window" F11
sleep 1
[ "$(bounds)" = "$before" ] && echo "back as before"
kill -TERM $game
wait $game
)sh",
                                           "640x480");
    ASSERT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, HasSubstr("covered: 0,0 640x480\n"));
    EXPECT_THAT(result.output, HasSubstr("back as before\n"));
}
