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
