#include "effects/text/particle_text.h"

#include <set>

#include "effects/text/particle_text_label.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "support/game_test.h"

namespace {

constexpr float pixel = 0.1f;

/// Fonts whose every glyph lights a known set of pixels: `lit(column, row)`, with rows from the top.
class ParticleTextTest : public GameTest {
protected:
    void WriteFont(const std::string& name, int width, const std::function<bool(int, int)>& lit) {
        Texture2D texture(width, 8);
        for (int x = 0; x < width; ++x) {
            // The bottom row lies below the glyphs and is never read.
            texture.SetPixel(x, 0, Color::white);
            for (int row = 0; row < ParticleText::glyphRows; ++row) {
                texture.SetPixel(x, ParticleText::glyphRows - row, lit(x, row) ? Color::red : Color::black);
            }
        }
        WriteAsset("textures/" + name + ".png", texture.EncodeToPNG());
    }

    ParticleText& MakeText(const std::function<bool(int, int)>& digitLit) {
        WriteFont("glyphs", 222, [](int, int row) { return row == 0; });
        WriteFont("digits", 50, digitLit);
        return Spawn<ParticleText>(
            "components: {ParticleText: {glyphTexture: glyphs, digitTexture: digits, textMaterial: "
            "effects/pixel_text}}");
    }

    static std::multiset<float> Columns(const ParticleSystem& system) {
        std::multiset<float> columns;
        for (const Particle& particle : system.GetParticles())
            columns.insert(std::round(particle.position.x / pixel * 2) / 2);
        return columns;
    }

    ParticleSystem& target = Spawn<ParticleSystem>("components: {ParticleSystem: {emissionRate: 0}}");
};

TEST_F(ParticleTextTest, TextIsCentredAndSkipsWhatTheFontLacks) {
    MakeText([](int, int) { return false; });
    ParticleTextLabel& label = Spawn<ParticleTextLabel>(
        "components: {ParticleSystem: {}, ParticleTextLabel: {pixelSize: 0.1, lifetimeMax: 2}}");
    const ParticleSystem& system = *label.GetComponent<ParticleSystem>();

    for (const char* text : {"A1", "aA?1"}) {
        label.Show(text);
        // A is 6 columns and 1 is 3, so the text is centred on 3.5 pixels from its first column.
        EXPECT_EQ(Columns(system), (std::multiset<float>{3.5f, 2.5f, 1.5f, 0.5f, -0.5f, -1.5f, -2.5f, -3.5f, -4.5f}));
        for (const Particle& particle : system.GetParticles()) {
            EXPECT_NEAR(particle.position.z, -2 * pixel, 1e-5f);
            EXPECT_EQ(particle.size, pixel);
            EXPECT_GT(particle.remainingLifetime, 1e10f);
        }
    }
    EXPECT_EQ(system.GetSharedMaterial(), ParticleText::Instance->GetTextMaterial());
    EXPECT_EQ(system.GetSharedMaterial()->GetRenderQueue(), 3999);
}

TEST_F(ParticleTextTest, ALabelCanTakeSolidPixelsAndARimDrawnBehindThem) {
    MakeText([](int, int) { return false; });
    ParticleTextLabel& label = Spawn<ParticleTextLabel>(R"(
components:
  ParticleSystem: {}
  ParticleTextLabel: {pixelSize: 0.1, lifetimeMax: 2, material: effects/score_digits, outline: ./Rim,
                      outlineMaterial: effects/score_outline, outlineSize: 2}
children:
  - {name: Rim, components: {ParticleSystem: {emissionRate: 0}}}
)");
    label.Show("A1");
    const ParticleSystem& text = *label.GetComponent<ParticleSystem>();
    const ParticleSystem& rim = *label.GetTransform().Find("Rim")->GetComponent<ParticleSystem>();
    EXPECT_NE(text.GetSharedMaterial(), ParticleText::Instance->GetTextMaterial());
    EXPECT_LT(rim.GetSharedMaterial()->GetRenderQueue(), text.GetSharedMaterial()->GetRenderQueue());
    ASSERT_EQ(rim.GetParticleCount(), text.GetParticleCount());
    for (int i = 0; i < text.GetParticleCount(); ++i) {
        EXPECT_EQ(rim.GetParticles()[i].position, text.GetParticles()[i].position);
        EXPECT_FLOAT_EQ(rim.GetParticles()[i].size, 2 * pixel);
    }
}

TEST_F(ParticleTextTest, NumbersShowNineDigitsInGroupsOfThree) {
    // Digit k lights k + 1 pixels down its first column, at most all seven.
    MakeText([](int x, int row) { return x % 5 == 0 && row <= x / 5; });
    ParticleText::Instance->ShowNumber(1234567, target, pixel);

    // From the right: 7, 6, 5, a pixel's gap, 4, 3, 2, a gap, then 1 and two leading zeros.
    const std::multiset<float> columns = Columns(target);
    const float expected[] = {-18.5f, -13.5f, -8.5f, -2.5f, 2.5f, 7.5f, 13.5f, 18.5f, 23.5f};
    const int digits[] = {7, 6, 5, 4, 3, 2, 1, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(columns.count(expected[i]), std::min(digits[i] + 1, 7)) << "digit " << i;
    EXPECT_EQ(target.GetParticleCount(), 36);
}

TEST_F(ParticleTextTest, ANumberWithMorePixelsThanThePoolGrowsIt) {
    MakeText([](int x, int) { return x % 5 < 4; });
    ParticleText::Instance->ShowNumber(888888888, target, pixel);
    EXPECT_EQ(target.GetParticleCount(), 9 * 28);
    EXPECT_GE(ParticleText::Instance->GetNumberPoolSize(), 9 * 28);
}

}  // namespace
