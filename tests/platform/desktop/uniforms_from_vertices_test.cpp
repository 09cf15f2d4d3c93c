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

INSTANTIATE_TEST_SUITE_P(UniformAndFromVertices, UniformsFromVertices, testing::Bool());

}  // namespace
