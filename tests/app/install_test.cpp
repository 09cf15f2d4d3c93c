#include <cstdlib>

#include "support/game_test.h"
#include "support/shell.h"

using testing::HasSubstr;
using testing::Not;

/// Installs the game into a folder of its own and plays it from there, as a packager would.
TEST(InstallTest, TheInstalledGameFindsItsContentAndTheDesktopItsEntry) {
    // A folder of its own, since suites of other checkouts may install at the same time.
    std::string pattern = testing::TempDir() + "veltrane-install-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
    const std::filesystem::path scratch = pattern;
    const ShellResult result = RunShell(scratch, "build='" + GetBuildFolder().string() + "'" + R"sh(
cmake --install "$build" --prefix "$PWD/prefix" > install.log || { cat install.log; exit 1; }
for file in bin/veltrane share/applications/veltrane.desktop share/icons/hicolor/256x256/apps/veltrane.png \
        share/veltrane/assets/scenes/boot.yaml share/veltrane/baked/models/ships/player.glb; do
    test -f "prefix/$file" || { echo "missing $file"; exit 1; }
done
test -e prefix/share/veltrane/assets/art && { echo "the art sources were installed"; exit 1; }
grep -qx 'Exec=veltrane' prefix/share/applications/veltrane.desktop || exit 1

unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$PWD/home" XDG_RUNTIME_DIR="$PWD" ALSOFT_DRIVERS=none
cd /
timeout -k 1 60 "$OLDPWD/prefix/bin/veltrane" 2> "$OLDPWD/log" &
until grep -qs silent "$OLDPWD/log"; do kill -0 $! || { cat "$OLDPWD/log"; exit 1; }; sleep 0.05; done
sleep 2
kill -TERM $!
wait $!
cat "$OLDPWD/log"
)sh");
    EXPECT_TRUE(result.succeeded) << result.output;
    EXPECT_THAT(result.output, Not(HasSubstr("rror")));
    std::filesystem::remove_all(scratch);
}
