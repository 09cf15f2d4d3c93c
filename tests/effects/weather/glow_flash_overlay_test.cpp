/*
 * Sets off a flash on a camera's overlay and checks the picture during and after it, and the sizes
 * of what the overlay makes for its glow. The overlay starts disabled: Flash turns it on, and it
 * turns itself off when the flash is over or cannot be drawn.
 */
#include "effects/weather/glow_flash_overlay.h"

#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "support/picture_test.h"

namespace {

class GlowFlashOverlayTest : public PictureTest {
protected:
    // The text closes the Camera component and leaves the overlay's braces open for AddCamera to
    // close. The shaders need their trailing comma, as more fields follow.
    GlowFlashOverlay& AddOverlay(const std::string& shaders = "tintShader: glow_tint, ") {
        Camera& camera = AddCamera("backgroundColor: '#202020'}, GlowFlashOverlay: {enabled: false, " + shaders +
                                   "quadShader: glow_quad, blurShader: glow_blur, flashCurve: 1, flashDuration: 0.5");
        return *camera.GetComponent<GlowFlashOverlay>();
    }
};

TEST_F(GlowFlashOverlayTest, LightsThePictureForTheFlashAndThenLeavesIt) {
    GlowFlashOverlay& overlay = AddOverlay();
    AddQuad("position: [5, 5, 0], scale: 6", "color: '#ffffff'");
    const Color calm = At(Draw(), -5, -5);

    overlay.Flash(Color::white, 1);
    RunFrames();
    const Texture2D lit = Draw();
    EXPECT_GT(At(lit, -5, -5).r, calm.r + 0.1f);
    // What is bright glows beyond its edge.
    EXPECT_GT(At(lit, 1.8f, 5).r, At(lit, -5, -5).r + 0.05f);

    RunSeconds(0.5f);
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_THAT(At(Draw(), -5, -5), Shows(calm));
}

TEST_F(GlowFlashOverlayTest, WorksAtAQuarterOfTheScreen) {
    Screen::SetResolution(1136, 640);
    GlowFlashOverlay& overlay = AddOverlay();
    overlay.Flash(Color::white, 1);
    RunFrames();
    EXPECT_EQ(overlay.GetGlowTexture()->GetWidth(), 284);
    EXPECT_EQ(overlay.GetGlowTexture()->GetHeight(), 160);
    // Blur steps are whole texels of the reduced texture, 1136 / 4 = 284 by 640 / 4 = 160.
    EXPECT_FLOAT_EQ(overlay.GetBlurMaterial()->GetFloat("stepX3"), 3 / 284.0f);
    EXPECT_FLOAT_EQ(overlay.GetBlurMaterial()->GetFloat("stepY2"), 2 / 160.0f);
    EXPECT_EQ(overlay.GetQuadCamera()->depth, Camera::GetMain()->depth + 1);
}

TEST_F(GlowFlashOverlayTest, WithoutATintShaderNothingIsMade) {
    GlowFlashOverlay& overlay = AddOverlay("");
    overlay.Flash(Color::white, 1);
    RunFrames();
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_FALSE(overlay.GetQuadCamera());
    EXPECT_FALSE(overlay.GetGlowTexture());
}

}  // namespace
