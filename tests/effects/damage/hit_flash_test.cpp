/*
 * Checks that a hit makes renderers glow and fade, that the material shared between copies stays
 * untouched and that the other copies stay dark. HitFlashTest looks at the materials of one
 * object: a hull that swaps its shared material during a flash, and a decal whose own material is
 * changed in place. HitFlashPicture draws four copies of a prefab and compares pixels and draw
 * calls before and during a hit.
 */
#include "effects/damage/hit_flash.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/picture_test.h"

namespace {

class HitFlashTest : public GameTest {
protected:
    // Members are initialised before this body, so `original` is the material from before the
    // first frame.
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
    // GetMaterial gives the decal an instance of its own, so the test can keep it and watch its
    // keywords and colour change.
    const Shared<Material> decal = flash->GetTransform().Find("Decal")->GetComponent<Renderer>()->GetMaterial();
};

TEST_F(HitFlashTest, GlowsFadesAndLeavesTheSharedMaterialAlone) {
    flash->Flash();
    RunFrames();
    EXPECT_THAT(hull->GetSharedMaterial()->GetKeywords(), testing::Contains("EMISSION"));
    EXPECT_NEAR(hull->GetSharedMaterial()->GetColor("emissionColor").b, 0.75f, 1e-4f);
    EXPECT_THAT(decal->GetKeywords(), testing::Contains("FLASH"));
    RunFrames(9);
    // Ten frames after the hit the glow has been scaled by 0.6 four times, which leaves about
    // 0.13.
    EXPECT_NEAR(decal->GetColor("flashColor").r, std::pow(0.6f, 4), 1e-3f);
    RunFrames(10);
    EXPECT_FALSE(IsFlashing());
    EXPECT_THAT(original->GetKeywords(), testing::IsEmpty());
    EXPECT_THAT(decal->GetKeywords(), testing::IsEmpty());
}

TEST_F(HitFlashTest, OnlyALateSecondHitLengthensTheFlash) {
    // A single flash is over within 20 frames, a third of a second. With a gap of 0.1 s the check
    // comes at 0.35 s and finds it over, as the second hit was ignored. With 0.2 s it comes at
    // 0.45 s and finds it lit, as the second hit counted.
    for (const float gap : {0.1f, 0.2f}) {
        flash->Flash();
        RunSeconds(gap);
        flash->Flash();
        RunSeconds(0.25f);
        EXPECT_EQ(IsFlashing(), gap > 0.15f);
    }
    // The flash from the last round is still running, so removing the component has to give the
    // hull its material back.
    DestroyImmediate(flash);
    EXPECT_FALSE(IsFlashing());
}

// Copies of one prefab share its material, as a wave of units does. A hit lights up that copy alone, whether its
// model is drawn instanced or strung together with others in world space, and the copies that were not hit still go
// in one draw call.
class HitFlashPicture : public PictureTest {};

TEST_F(HitFlashPicture, OnlyTheCopyThatIsHitLightsUp) {
    // The colours are what an undamaged copy shows: 40, 60 and 80 in hexadecimal are 64, 96 and
    // 128 of 255, or about 0.25, 0.375 and 0.5.
    const std::pair<std::string, Color> kinds[] = {
        {"mesh: sphere", Color{0.5f, 0.5f, 0.5f}},
        {"mesh: quad, material: {shader: sprite, color: '#406080'}", Color{0.25f, 0.375f, 0.5f}}};
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        const std::string body = "{name: Body, scale: 3, components: {MeshRenderer: {" + kinds[kind].first + "}}}";
        WriteAsset(Text::Format("prefabs/probe_unit{}.yaml", kind),
                   "components:\n"
                   "  HitFlash: {sharedRenderers: [./Body], useOwnColours: true, flashStartColour: '#ffffff00'}\n"
                   "children: [" +
                       body + "]\n");
    }
    AddCamera();
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
        const auto& [renderer, colour] = kinds[kind];
        // The bodies are 3 wide and stand 4 apart, so a pixel at a centre belongs to one copy.
        const float xs[] = {-6, -2, 2, 6};
        List<Ref<GameObject>> copies;
        for (const float x : xs) {
            copies.push_back(Instantiate(Resources::Load<GameObject>(Text::Format("probe_unit{}", kind)), {x, 0, 0},
                                         Quaternion::identity));
        }
        const Texture2D before = Draw();
        EXPECT_EQ(device->GetStatistics().drawCalls, 1) << renderer;
        copies[1]->GetComponent<HitFlash>()->Flash();
        const Texture2D during = Draw();
        for (int i = 0; i < 4; ++i) {
            EXPECT_THAT(At(before, xs[i], 0), Shows(colour)) << renderer << " copy " << i;
            EXPECT_THAT(At(during, xs[i], 0), Shows(i == 1 ? Color::white : colour)) << renderer << " copy " << i;
        }
        // The lit copy needs a call of its own, while the other three still share one.
        EXPECT_EQ(device->GetStatistics().drawCalls, 2) << renderer;
        // Copies left standing would add to the draw calls counted for the next kind.
        for (const Ref<GameObject>& copy : copies) DestroyImmediate(copy);
    }
}

}  // namespace
