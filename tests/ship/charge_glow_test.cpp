/*
 * Takes one glow on a hovering ship through its levels and checks the ship's material and the
 * sparks after each. The steps share that glow, so each also shows that the one before was left
 * properly.
 */
#include "ship/charge_glow.h"

#include "platform/graphics/material.h"
#include "platform/particles/particle_system.h"
#include "support/ship_test.h"

namespace {

using ChargeGlowTest = ShipTest;

TEST_F(ChargeGlowTest, TheShipGlowsFromTheFirstChargeAndGetsItsOwnLookBack) {
    Hover();
    ChargeGlow& glow = *ship->GetComponentInChildren<ChargeGlow>();
    Renderer& model = *glow.GetComponent<Renderer>();
    // Compared by identity below, so a glow that recoloured this material instead of putting
    // another in its place would fail.
    const Shared<Material> own = model.GetSharedMaterial();
    const Ref<ParticleSystem> sparks = glow.GetTransform().Find("ChargeSparks")->GetComponent<ParticleSystem>();
    const auto glowColour = [&] { return model.GetSharedMaterial()->GetColor("glowColor"); };

    glow.SetLevel(0);
    EXPECT_EQ(model.GetSharedMaterial(), own);
    EXPECT_FALSE(sparks->GetGameObject().IsActiveSelf());

    // The ship's curves start at a dim blue and a quarter of the sparks, and end at full red.
    const struct {
        float level;
        Color colour;
        float emission;
    } cases[] = {
        {1e-6f, Color{32 / 255.0f, 160 / 255.0f, 1} * 0.1f, 40},
        {1, Color{1, 48 / 255.0f, 16 / 255.0f}, 160},
    };
    // One millionth stands for the first moment of a charge: the keyword and the sparks are
    // already on, with a red of 32 / 255 * 0.1, about 0.013.
    for (const auto& [level, colour, emission] : cases) {
        SCOPED_TRACE(level);
        glow.SetLevel(level);
        ASSERT_NE(model.GetSharedMaterial(), own);
        EXPECT_TRUE(model.GetSharedMaterial()->IsKeywordEnabled("GLOW"));
        EXPECT_THAT((Vector3{glowColour().r, glowColour().g, glowColour().b}),
                    IsNear({colour.r, colour.g, colour.b}, 1e-3f));
        EXPECT_TRUE(sparks->GetGameObject().IsActiveSelf());
        EXPECT_NEAR(sparks->emissionRate, emission, 0.01f);
    }

    // Comes straight from full charge, and a level below zero switches off just as zero does.
    glow.SetLevel(-1);
    EXPECT_EQ(model.GetSharedMaterial(), own);
    EXPECT_FALSE(sparks->GetGameObject().IsActiveSelf());

    glow.SetLevel(0.5f);
    Destroy(glow);
    RunFrames();
    EXPECT_EQ(model.GetSharedMaterial(), own) << "a glow that goes while it shows";
}

}  // namespace
