/*
 * Feeds health changes to a unit and checks the DAMAGED keyword and damage value on its renderer's
 * material. The small helpers spawn the unit, raise a change followed by one frame, and read the
 * keyword, so AddScorched must come first. A turret from a prefab and a sprite coloured by a
 * holder are tested on their own.
 */
#include "effects/materials/damage_keyword_material.h"

#include "effects/materials/sprite_color.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "support/unit_test.h"

namespace {

class DamageKeywordMaterialTest : public UnitTest {
protected:
    DamageKeywordMaterial& AddScorched() {
        unit = AddUnit("health: 100",
                       "  MeshRenderer: {mesh: cube, material: {shader: lit}}\n"
                       "  DamageKeywordMaterial: {unit: .}");
        RunFrames();
        return *unit->GetComponent<DamageKeywordMaterial>();
    }
    void Hurt(float health) {
        // Raises the event directly, with 100 as the maximum, so the component reacts to the
        // numbers passed and no real damage is dealt.
        unit->OnHealthChanged.Raise(health, 100);
        RunFrames();
    }
    bool IsScorched() const {
        // Asks the renderer for its material at each call, because the component may exchange it
        // between calls.
        return std::ranges::count(unit->GetComponent<Renderer>()->GetSharedMaterial()->GetKeywords(), "DAMAGED") > 0;
    }

    Ref<UnitBase> unit;
};

TEST_F(DamageKeywordMaterialTest, ScorchesWithTheDamageAndRestoresForGoodWhenAllButDead) {
    DamageKeywordMaterial& look = AddScorched();
    Hurt(99.5f);
    EXPECT_FALSE(IsScorched());
    Hurt(40);
    EXPECT_TRUE(IsScorched());
    // The value is the lost share of health: 1 - 40 / 100 = 0.6.
    EXPECT_NEAR(unit->GetComponent<Renderer>()->GetSharedMaterial()->GetFloat("damage"), 0.6f, 1e-5f);
    Hurt(0.5f);
    EXPECT_FALSE(IsScorched());
    // At 0.5 of 100 the original look returns and the component disables itself, which is why the
    // next change to 40 has no effect.
    EXPECT_FALSE(look.IsEnabled());
    Hurt(40);
    EXPECT_FALSE(IsScorched());
}

TEST_F(DamageKeywordMaterialTest, AJumpStraightToFatalNeverScorches) {
    DamageKeywordMaterial& look = AddScorched();
    Hurt(0.5f);
    EXPECT_FALSE(look.IsSwitched());
    // Nothing was switched, so there is nothing to restore and the component stays enabled.
    EXPECT_TRUE(look.IsEnabled());
}

TEST_F(DamageKeywordMaterialTest, AHitTurretKeepsItsScorchThroughItsFlash) {
    const Ref<UnitBase> turret = Place("units/turret", farFromShip).GetComponent<UnitBase>();
    RunSeconds(1);
    turret->TakeDamage(turret->GetMaxHealth() / 2);
    RunFrames();
    for (const char* part : {"Body", "Head/Model"}) {
        const Material& look = *turret->GetTransform().Find(part)->GetComponent<Renderer>()->GetSharedMaterial();
        // Right after the hit the flash and the scorch must share one material; a flash that
        // replaced the keywords would lose DAMAGED.
        EXPECT_THAT(look.GetKeywords(), testing::IsSupersetOf({"EMISSION", "DAMAGED"})) << part;
    }
    RunSeconds(0.5f);
    for (const char* part : {"Body", "Head/Model"}) {
        const Material& look = *turret->GetTransform().Find(part)->GetComponent<Renderer>()->GetSharedMaterial();
        EXPECT_THAT(look.GetKeywords(), testing::ElementsAre("DAMAGED")) << part;
        EXPECT_NEAR(look.GetFloat("damage"), 0.5f, 1e-5f) << part;
    }
}

using SpriteColorTest = GameTest;

TEST_F(SpriteColorTest, AHolderGivesItsColourButNotItsAlphaAndAMissingOneIsReported) {
    const auto& sprite = Spawn<SpriteRenderer>(
        "components: {SpriteRenderer: {color: '#ffffff40'}, SpriteColorFromHolder: {colorHolder: {color: '#ff8000'}}}");
    RunFrames();
    EXPECT_EQ(sprite.GetColor().WithAlpha(1), *Color::Parse("#ff8000"));
    // Hex 40 is 64 of 255, about 0.25, so the sprite's own alpha is still there. The line above
    // sets alpha to 1 to compare the colour alone.
    EXPECT_NEAR(sprite.GetColor().a, 0.25f, 0.01f);
    Spawn("{name: Bare, components: {SpriteColorFromHolder: {}}}");
    RunFrames();
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Bare")));
}

}  // namespace
