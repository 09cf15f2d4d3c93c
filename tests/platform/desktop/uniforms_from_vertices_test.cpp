#include "platform/graphics/renderer.h"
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
        {"shader: particle, blend: Additive, color: '#808080', tintColor: '#ff00ff', intensity: 2, "
         "flashColor: '#00ff00'",
         Color::magenta},
    };
    // A quad is streamed with the frame's other small shapes; a plane, stood up to face the camera, is drawn as an
    // instance of its mesh.
    for (const char* shape : {"scale: 4, components: {MeshRenderer: {mesh: quad",
                              "rotation: [-90, 0, 0], scale: 0.4, components: {MeshRenderer: {mesh: plane"}) {
        for (const auto& [material, expected] : cases) {
            GameObject& drawn = Spawn(std::string("{") + shape + ", material: {" + material + "}}}}");
            EXPECT_THAT(At(Draw(), 0, 0), Shows(expected)) << shape << ": " << material;
            drawn.SetActive(false);
        }
    }
}

// A flash that a tween moves on changes the shared material between two frames, and shows in the second.
TEST_P(UniformsFromVertices, FollowAMaterialChangedBetweenFrames) {
    GameObject& quad =
        AddQuad("scale: 4", "shader: sprite, color: '#ff0000', keywords: [FLASH], flashColor: '#0000ff'");
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::magenta));
    const Shared<Material> material = quad.GetComponent<Renderer>()->GetSharedMaterial();
    material->SetColor("flashColor", Color::green);
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color(1, 1, 0)));
    material->DisableKeyword("FLASH");
    EXPECT_THAT(At(Draw(), 0, 0), Shows(Color::red));
}

// Across a glyph: its colour, inside its outline if it has one, and its shadow to the right if it has one.
TEST_P(UniformsFromVertices, GiveTextItsOutlineAndShadow) {
    const std::tuple<const char*, const char*> fonts[] = {
        {"outlineWidth: 0.1, outlineColor: '#0000ff', shadowColor: '#00ff00', shadowOffset: [0.1, 0]", ".brbg."},
        {"outlineWidth: 0.1, outlineColor: '#0000ff'", ".brb."},
        {"shadowColor: '#00ff00', shadowOffset: [0.1, 0]", ".rg."},
        {"outlineColor: '#0000ff', shadowOffset: [0.1, 0]", ".r."},
    };
    for (int i = 0; i < std::ssize(fonts); ++i) {
        const auto& [font, expected] = fonts[i];
        const std::string name = "probe" + std::to_string(i);
        WriteAsset("fonts/" + name + ".yaml", std::string("{weight: 700, ") + font + "}");
        GameObject& text =
            Spawn("components: {TextMesh: {text: I, font: " + name + ", characterSize: 8, color: '#ff0000'}}");
        const Texture2D picture = Draw();
        text.SetActive(false);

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
        EXPECT_EQ(crossed, expected) << font;
    }
}

INSTANTIATE_TEST_SUITE_P(UniformAndFromVertices, UniformsFromVertices, testing::Bool());

}  // namespace
