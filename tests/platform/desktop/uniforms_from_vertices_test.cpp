#include "platform/graphics/shader.h"
#include "support/picture_test.h"

namespace {

/// Whether the lighter preset's keyword is on, under which these shaders' pixels take their uniforms from the vertices.
class UniformsFromVertices : public PictureTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) Shader::EnableKeyword("LIGHT_WATER");
        AddCamera("backgroundColor: '#000000'");
        // A quarter of the way into green fog.
        Spawn("components: {SceneLighting: {fog: true, fogColor: '#00ff00', fogStartDistance: 5, fogEndDistance: 25}}");
    }
    void TearDown() override {
        Shader::DisableKeyword("LIGHT_WATER");
        PictureTest::TearDown();
    }
};

// Each draw's tint, intensity, flash, emission and fog, over black.
TEST_P(UniformsFromVertices, GiveTheColourThatTheUniformsGive) {
    const std::tuple<const char*, Color> cases[] = {
        {"shader: unlit, color: '#ff0000', fogAmount: 1, keywords: [EMISSION], emissionColor: '#0000ff'",
         {0.75f, 0.25f, 0.75f}},
        {"shader: unlit, color: '#ff0000', emissionColor: '#0000ff'", Color::red},
        {"shader: sprite, color: '#ff0000', keywords: [FLASH], flashColor: '#0000ff'", Color::magenta},
        {"shader: sprite, color: '#ff0000', flashColor: '#0000ff'", Color::red},
        // Particles fade into the fog: three quarters of half yellow and full blue.
        {"shader: particle, blend: Alpha, tintColor: '#ffff00', intensity: 0.5, fogAmount: 1, keywords: [FLASH], "
         "flashColor: '#0000ff'",
         {0.375f, 0.375f, 0.75f}},
        {"shader: particle, blend: Additive, color: '#808080', tintColor: '#ff00ff', intensity: 2", Color::magenta},
    };
    for (const auto& [material, expected] : cases) {
        GameObject& quad = AddQuad("scale: 4", material);
        EXPECT_THAT(At(Draw(), 0, 0), Shows(expected)) << material;
        quad.SetActive(false);
    }
}

// Across a glyph: its colour inside its outline, and its shadow to the right.
TEST_P(UniformsFromVertices, GiveTextItsOutlineAndShadow) {
    WriteAsset(
        "fonts/probe.yaml",
        "{weight: 700, outlineWidth: 0.1, outlineColor: '#0000ff', shadowColor: '#00ff00', shadowOffset: [0.1, 0]}");
    Spawn("components: {TextMesh: {text: I, font: probe, characterSize: 8, color: '#ff0000'}}");
    const Texture2D picture = Draw();

    std::string crossed;
    for (float x = -9; x < 9; x += 0.1f) {
        const Color color = At(picture, x, 0);
        const char seen = color.r > 0.9f                       ? 'r'
                          : color.b > 0.9f                     ? 'b'
                          : color.g > 0.9f                     ? 'g'
                          : color.r + color.g + color.b < 0.1f ? '.'
                                                               : 0;
        if (seen && !crossed.ends_with(seen)) crossed += seen;
    }
    EXPECT_EQ(crossed, ".brbg.");
}

INSTANTIATE_TEST_SUITE_P(UniformAndFromVertices, UniformsFromVertices, testing::Bool());

}  // namespace
