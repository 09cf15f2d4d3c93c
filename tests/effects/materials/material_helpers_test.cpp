/*
 * Covers helpers that change how a renderer's material looks and blends. The static functions are
 * called directly on a material, while the setter components are spawned and given a frame to act.
 * The blend test runs one material through a table of modes in sequence, so its cases depend on
 * their order.
 */
#include "effects/materials/blend_mode_setter.h"
#include "effects/materials/material_swap.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

namespace {

using MaterialHelpersTest = GameTest;

TEST_F(MaterialHelpersTest, ASwappedMaterialKeepsOnlyTheOldAlpha) {
    const Ref<Renderer> renderer =
        Spawn("components: {MeshRenderer: {mesh: quad, material: {color: [1, 0, 0, 0.5]}}}").GetComponent<Renderer>();
    auto green = std::make_shared<Material>();
    green->SetColor(Color::green);
    MaterialSwap::ReplaceKeepingColor(renderer, green);
    // Green comes with alpha 1 and the old red had 0.5, so the result is green at 0.5.
    EXPECT_EQ(renderer->GetMaterial()->GetColor(), (Color{0, 1, 0, 0.5f}));
}

TEST_F(MaterialHelpersTest, EachBlendModeSetsItsFactorsDepthKeywordAndQueue) {
    // An empty keyword means that the mode sets none. Fade multiplies the source by its alpha
    // while blending; Transparent takes it whole, as for colours already multiplied by alpha.
    const struct {
        BlendModeSetter::Mode mode;
        BlendFactor source, destination;
        bool depthWrite;
        const char* keyword;
        int queue;
    } cases[] = {
        {BlendModeSetter::Mode::Opaque, BlendFactor::One, BlendFactor::Zero, true, "", RenderQueue::geometry},
        {BlendModeSetter::Mode::Cutout, BlendFactor::One, BlendFactor::Zero, true, "ALPHA_TEST", 2450},
        {BlendModeSetter::Mode::Fade, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false, "ALPHA_BLEND", 3000},
        {BlendModeSetter::Mode::Transparent, BlendFactor::One, BlendFactor::OneMinusSrcAlpha, false,
         "ALPHA_PREMULTIPLY", 3000},
    };
    // Each starts from the last, so that every setting is seen to be undone too.
    Material material;
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode));
        BlendModeSetter::SetBlendMode(material, expected.mode);
        EXPECT_EQ(material.sourceBlend, expected.source);
        EXPECT_EQ(material.destinationBlend, expected.destination);
        EXPECT_EQ(material.depthWrite, expected.depthWrite);
        const std::vector<std::string> keywords = material.GetKeywords();
        // Compares the complete list, so a keyword left behind by the mode before fails here as
        // well.
        EXPECT_EQ(keywords,
                  *expected.keyword ? std::vector<std::string>{expected.keyword} : std::vector<std::string>{});
        EXPECT_EQ(material.GetRenderQueue(), expected.queue);
    }
    BlendModeSetter::SetBlendMode(material, static_cast<BlendModeSetter::Mode>(4));
    // The number 4 has no row in the table. After it the material must still show the queue and
    // keyword of Transparent, the mode set last.
    EXPECT_EQ(material.GetRenderQueue(), 3000);
    EXPECT_EQ(material.GetKeywords(), std::vector<std::string>{"ALPHA_PREMULTIPLY"});
}

TEST_F(MaterialHelpersTest, SettersReachTheRenderersOwnMaterialWhenTheyStart) {
    const Ref<Renderer> renderer = Spawn(R"(
components:
  MeshRenderer: {mesh: quad, material: {shader: standard}}
  BlendModeSetter: {mode: Cutout}
  RenderQueueSetter: {baseQueue: 3000, offset: 5}
)")
                                       .GetComponent<Renderer>();
    RunFrames();
    EXPECT_TRUE(renderer->GetMaterial()->IsKeywordEnabled("ALPHA_TEST"));
    // Cutout alone would give 2450. The queue setter's 3000 + 5 must win, while the keyword from
    // the blend setter remains.
    EXPECT_EQ(renderer->GetMaterial()->GetRenderQueue(), 3005);
    // Both getters return the same material, so the changes are on the one that the renderer
    // holds.
    EXPECT_EQ(renderer->GetSharedMaterial(), renderer->GetMaterial());
}

}  // namespace
