/*
 * Checks that letterbox bars shrink the viewport of the camera they are given and open it again
 * when hidden. SpawnBars sets up a white backdrop, a main camera and red bars, so the colour of a
 * pixel tells whether it belongs to the view or to a bar. The tests compare the camera's settings
 * with what is drawn.
 */
#include "effects/camera/letterbox_bars.h"

#include "platform/graphics/camera.h"
#include "support/picture_test.h"

namespace {

class LetterboxBarsTest : public PictureTest {
protected:
    // `fields` is a comma-separated YAML fragment that goes into the component's own map, just
    // before its closing braces.
    LetterboxBars& SpawnBars(const std::string& fields) {
        AddQuad("scale: 30", "color: '#ffffff'");
        return Spawn<LetterboxBars>(
            "children: [{name: View, tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographic: true, "
            "orthographicSize: 10, clearFlags: Depth}}}, {name: Bars, components: {LetterboxBars: {cameras: "
            "[../View], barColour: '#ff0000', " +
            fields + "}}}]");
    }
};

TEST_F(LetterboxBarsTest, ShowsBarsAtFullSizeFromTheStart) {
    const LetterboxBars& bars = SpawnBars("barSize: 0.1, startVisible: true");
    const Texture2D picture = Draw();
    const Ref<Camera> view = Camera::GetMain();
    // barSize covers both bars together: 0.1 gives 0.05 to each, so the view starts at 0.05 and is
    // 0.9 high.
    EXPECT_EQ(view->rect, (Rect{0, 0.05f, 1, 0.9f}));
    EXPECT_EQ(view->clearFlags, CameraClearFlags::Nothing);
    // At rest there is nothing to animate, and the component switches itself off.
    EXPECT_FALSE(bars.IsEnabled());
    // Five per cent of 200 rows at the bottom and at the top.
    EXPECT_THAT(picture.GetPixel(100, 9), Shows(Color::red));
    EXPECT_THAT(picture.GetPixel(100, 190), Shows(Color::red));
    // The bars fill rows 0 to 9 and 190 to 199, so rows 11 and 188 would catch a bar that is too
    // thick.
    EXPECT_THAT(picture.GetPixel(100, 11), Shows(Color::white));
    EXPECT_THAT(picture.GetPixel(100, 188), Shows(Color::white));
}

TEST_F(LetterboxBarsTest, HidesTheBarsAlongItsCurve) {
    LetterboxBars& bars = SpawnBars("barSize: 0.2, startVisible: true, speed: 2, curve: eased");
    RunFrames();
    bars.Hide();
    RunSeconds(0.25f);
    EXPECT_TRUE(bars.IsEnabled());
    // Speed 2 needs 0.5 s, so this is half way: each bar has shrunk from 0.1 to about 0.05.
    EXPECT_NEAR(bars.GetViewport().y, 0.05f, 0.01f);

    RunSeconds(0.3f);
    EXPECT_FALSE(bars.IsEnabled());
    EXPECT_EQ(bars.GetProgress(), 0);
    EXPECT_EQ(Camera::GetMain()->rect, (Rect{0, 0, 1, 1}));
    // It clears to its colour now, though it only cleared the depth before.
    EXPECT_EQ(Camera::GetMain()->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FALSE(bars.GetTransform().Find(LetterboxBars::barCameraName)->GetComponent<Camera>()->IsEnabled());
    EXPECT_THAT(Draw().GetPixel(100, 5), Shows(Color::white));
}

TEST_F(LetterboxBarsTest, WithoutBarsAtTheStartItDrawsNone) {
    SpawnBars("");
    EXPECT_THAT(Draw().GetPixel(100, 5), Shows(Color::white));
    // The camera was set up to clear depth alone, and this changes even when no bar was ever
    // shown.
    EXPECT_EQ(Camera::GetMain()->clearFlags, CameraClearFlags::SolidColor);
}

}  // namespace
