#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/storage/profile.h"
#include "support/game_test.h"
#include "support/shell.h"

using testing::HasSubstr;

/// Runs the real program, without a display or a sound device, on an empty first scene.
class MainTest : public GameTest {
protected:
    ShellResult Run(const std::string& commands) {
        return RunShell(scratchFolder, "build='" + GetBuildFolder().string() + "'" + R"(
mkdir -p game/assets/scenes && cd game && cp "$build/veltrane" . || exit
ln -s "$build/assets/shaders" "$build/assets/data" assets
echo 'children: [{components: {Camera: {}}}]' > assets/scenes/boot.yaml
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME="$PWD/home" XDG_RUNTIME_DIR="$PWD" ALSOFT_DRIVERS=none
)" + commands);
    }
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

TEST_F(MainTest, AClickInARealWindowReachesItsButtonAndIsKeptAfterASignal) {
    const std::string key = PrefKeys::StageState(PlayMode::Campaign, 1);
    // The point is on the first stage's state button. Clicks that come before the first picture hit nothing.
    const ShellResult result = Run("export build key='" + key + "'" + R"sh(
cat > session <<'END'
VELTRANE_FIRST_SCENE=save_data timeout -k 5 120 "$build/veltrane" &
until grep -qsF "$key" home/veltrane/save.db*; do
    kill -0 $! || exit 1
    xdotool search --onlyvisible --name '^Veltrane$' mousemove --window %1 135 82 click 1
    sleep 0.2
done
kill -TERM $!
wait $!
END
xvfb-run -a -s '-screen 0 640x480x24' sh session
)sh");
    ASSERT_TRUE(result.succeeded) << result.output;
    ASSERT_EQ(Profile::Open(scratchFolder / "game/home/veltrane").error, "");
    EXPECT_TRUE(PrefsStore::HasKey(key));
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::StageState(PlayMode::Campaign, 2)));
    Profile::Close();
}
