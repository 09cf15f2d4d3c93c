#include "effects/textures/falloff_texture.h"

#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "support/picture_test.h"

namespace {

MATCHER_P(HasBytes, expected, "") {
    const std::array<float, 4> channels{arg.r, arg.g, arg.b, arg.a};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(channels[i] * 255 - static_cast<float>(expected[i])) > 1.01f) return false;
    }
    return true;
}

class FalloffTextureTest : public GameTest {
protected:
    FalloffTexture& SpawnRamp(const std::string& fields) {
        return Spawn<FalloffTexture>("components: {MeshRenderer: {}, FalloffTexture: {renderers: [.], " + fields +
                                     "}}");
    }
};

TEST_F(FalloffTextureTest, RampsFromShadowOverMidToLightWithTheHighlightInItsAlpha) {
    const std::tuple<const char*, int, int, std::array<int, 4>> cases[] = {
        {"", 0, 64, {44, 54, 57, 0}},
        {"", 64, 64, {86, 91, 108, 0}},
        {"", 96, 64, {137, 125, 113, 0}},
        {"", 64, 127, {86, 91, 108, 157}},
        {"intensity: 1.2, wrap: 0.8, terminatorShift: 0.3, falloffPower: 2, rimAmount: 0.6, glossiness: 0.2",
         96,
         100,
         {132, 117, 125, 1}},
        {"intensity: 1.2, wrap: 0.8, terminatorShift: 0.3, falloffPower: 2, rimAmount: 0.6, glossiness: 0.2",
         32,
         100,
         {134, 103, 112, 1}},
        {"sphereMode: true", 64, 64, {188, 158, 118, 170}},
        // Outside the ball.
        {"sphereMode: true", 2, 2, {44, 54, 57, 0}},
    };
    for (const auto& [fields, x, y, bytes] : cases) {
        const FalloffTexture& ramp = SpawnRamp(fields);
        RunFrames();
        EXPECT_THAT(ramp.GetTexture()->GetPixel(x, y), HasBytes(bytes)) << fields << ' ' << x << ' ' << y;
        DestroyImmediate(ramp.GetGameObject());
    }
}

TEST_F(FalloffTextureTest, ClampsItsValuesBeforeEachGeneration) {
    FalloffTexture& ramp = SpawnRamp(
        "intensity: -1, wrap: -2, specularIntensity: -3, terminatorShift: 4, falloffPower: 20, glossiness: 5, "
        "rimAmount: 2");
    RunFrames();
    EXPECT_EQ(ramp.intensity, 0);
    EXPECT_EQ(ramp.wrap, 0);
    EXPECT_EQ(ramp.specularIntensity, 0);
    EXPECT_EQ(ramp.terminatorShift, 1);
    EXPECT_EQ(ramp.falloffPower, 12);
    EXPECT_EQ(ramp.glossiness, 1);
    EXPECT_EQ(ramp.rimAmount, 1);
    ramp.glossiness = 0;
    ramp.Regenerate();
    EXPECT_FLOAT_EQ(ramp.glossiness, 0.01f);
}

TEST_F(FalloffTextureTest, KeepsItsTextureWhileTheSizeStaysAndHandsItToItsRenderers) {
    FalloffTexture& ramp = SpawnRamp("width: 32, height: 64");
    RunFrames();
    const Shared<Texture2D> first = ramp.GetTexture();
    EXPECT_EQ(first->wrapMode, TextureWrapMode::Clamp);
    EXPECT_FALSE(first->HasMipMaps());
    EXPECT_EQ(ramp.GetComponent<Renderer>()->GetMaterial()->GetTexture("falloffTexture"), first);

    ramp.GenerateSmall();
    EXPECT_EQ(ramp.GetTexture(), first);
    ramp.Generate(16, 16);
    EXPECT_NE(ramp.GetTexture(), first);
    EXPECT_EQ(ramp.GetTexture()->GetWidth(), 16);
    EXPECT_EQ(ramp.GetComponent<Renderer>()->GetMaterial()->GetTexture("falloffTexture"), ramp.GetTexture());
}

using FalloffPictureTest = PictureTest;

TEST_F(FalloffPictureTest, ABallLitThroughTheRampShowsItsBands) {
    AddCamera("backgroundColor: '#000000'");
    // The sun shines along +x, so the ball's left is lit.
    Spawn("{rotation: [0, 90, 0], components: {Light: {color: '#ffffff', intensity: 1}}}");
    Spawn(
        "{scale: 16, components: {MeshRenderer: {mesh: sphere, material: {shader: ramp_lit, color: '#808080'}}, "
        "FalloffTexture: {renderers: [.], specularIntensity: 0}}}");
    const Texture2D picture = Draw();
    const Color lit = At(picture, -5, 0), dark = At(picture, 5, 0);
    EXPECT_GT(lit.r, dark.r + 0.2f);
    // The lit side takes the warm light colour; the dark side the bluish shadow.
    EXPECT_GT(lit.r, lit.b);
    EXPECT_LT(dark.r, dark.b);
}

}  // namespace
