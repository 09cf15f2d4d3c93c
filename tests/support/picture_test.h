#pragma once

#include "platform/desktop/gl_device.h"
#include "support/game_test.h"

/// The base of tests that draw offscreen. The screen has 200 x 200 pixels.
class PictureTest : public GameTest {
protected:
    static constexpr int side = 200;

    PictureTest();
    void TearDown() override;

    /// Shows x and y from -10 to 10 on the plane z = 0. `fields` go to the Camera.
    Camera& AddCamera(const std::string& fields = "");
    /// `placement` is such as "position: [0, 0, 1], scale: 4".
    GameObject& AddQuad(const std::string& placement, const std::string& material);
    /// Runs a frame and reads the screen.
    static Texture2D Draw();
    /// Reads the screen, which makes a texture of the screen's size for the copy.
    static Texture2D Read();
    /// The colour at a place that AddCamera's camera shows.
    static Color At(const Texture2D& picture, float x, float y);
    static int CountPixels(const Texture2D& picture, Color color);

    Window window{Window::Kind::Offscreen, side, side};
    const Shared<GlDevice> device = std::make_shared<GlDevice>(window);
};

MATCHER_P(Shows, expected, "") {
    const Color error = arg - expected;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.03f;
}
