#include "effects/damage/hit_flash.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

namespace {

class HitFlashTest : public GameTest {
protected:
    HitFlashTest() { RunFrames(); }

    bool IsFlashing() const { return hull->GetSharedMaterial() != original; }

    const Ref<HitFlash> flash = Spawn<HitFlash>(R"(
components:
  MeshRenderer: {mesh: cube}
  HitFlash: {sharedRenderers: [.], instanceRenderers: [./Decal], useOwnColours: true}
children:
  - {name: Decal, components: {MeshRenderer: {mesh: quad, material: {shader: sprite}}}}
)");
    const Ref<Renderer> hull = flash->GetComponent<Renderer>();
    const Shared<Material> original = hull->GetSharedMaterial();
    const Shared<Material> decal = flash->GetTransform().Find("Decal")->GetComponent<Renderer>()->GetMaterial();
};

TEST_F(HitFlashTest, GlowsFadesAndLeavesTheSharedMaterialAlone) {
    flash->Flash();
    RunFrames();
    EXPECT_THAT(hull->GetSharedMaterial()->GetKeywords(), testing::Contains("EMISSION"));
    EXPECT_NEAR(hull->GetSharedMaterial()->GetColor("emissionColor").b, 0.75f, 1e-4f);
    EXPECT_THAT(decal->GetKeywords(), testing::Contains("FLASH"));
    RunFrames(9);
    EXPECT_NEAR(decal->GetColor("flashColor").r, std::pow(0.6f, 4), 1e-3f);
    RunFrames(10);
    EXPECT_FALSE(IsFlashing());
    EXPECT_THAT(original->GetKeywords(), testing::IsEmpty());
    EXPECT_THAT(decal->GetKeywords(), testing::IsEmpty());
}

TEST_F(HitFlashTest, OnlyALateSecondHitLengthensTheFlash) {
    for (const float gap : {0.1f, 0.2f}) {
        flash->Flash();
        RunSeconds(gap);
        flash->Flash();
        RunSeconds(0.25f);
        EXPECT_EQ(IsFlashing(), gap > 0.15f);
    }
    DestroyImmediate(flash);
    EXPECT_FALSE(IsFlashing());
}

}  // namespace
