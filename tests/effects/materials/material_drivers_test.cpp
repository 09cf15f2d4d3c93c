/*
 * Runs components that write to materials, or decide whether objects stay, and checks the results
 * after a few frames. Each test spawns its own objects from YAML; some start a component by hand
 * with a call such as Play. Objects expected to vanish are held in a Ref, which turns false once
 * its object is destroyed.
 */
#include "effects/materials/material_float_driver.h"
#include "effects/materials/material_warmup.h"
#include "effects/quality/optional_object_hub.h"
#include "effects/textures/texture_offsets.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

namespace {

using MaterialDriversTest = GameTest;

TEST_F(MaterialDriversTest, AFloatDriverGivesAllItsRenderersOneCopyAndWritesItsValue) {
    auto& driver = Spawn<MaterialFloatDriver>(
        "{components: {MaterialFloatDriver: {propertyName: damage, materialTemplate: {shader: lit}}}, children: "
        "[{name: A, components: {MeshRenderer: {mesh: quad}}}, {name: B, components: {MeshRenderer: {mesh: quad}}}]}");
    // Collects the two child renderers before the first frame, so that both are known when the
    // value is written.
    driver.GetRenderersInChildren();
    driver.value = 0.7f;
    RunFrames();
    const auto renderers = driver.GetComponentsInChildren<Renderer>();
    ASSERT_EQ(renderers.Count(), 2);
    // Both renderers must hold the driver's own instance; with separate copies one write could not
    // reach both.
    EXPECT_EQ(renderers[0]->GetSharedMaterial(), driver.GetMaterialInstance());
    EXPECT_EQ(renderers[1]->GetSharedMaterial(), driver.GetMaterialInstance());
    EXPECT_EQ(driver.GetMaterialInstance()->GetFloat("damage"), 0.7f);
}

TEST_F(MaterialDriversTest, AWarmupShowsEachMaterialTwiceAndThenRemovesItself) {
    WriteAsset("prefabs/probe.yaml", "components: {MeshRenderer: {mesh: quad}}");
    const Ref<MaterialWarmup> warmup = Spawn<MaterialWarmup>(
        "{position: [1, 0, 0], components: {MaterialWarmup: {prefab: probe, "
        "materials: [{shader: lit}, {shader: unlit}, null, {}, {shader: blit}, {shader: particle}]}}}");
    RunFrames();
    // Three of the six entries yield copies, two for each, which makes 6; null is among those
    // passed over.
    EXPECT_EQ(warmup->GetSpawnedCount(), 6);
    const auto copies = warmup->GetComponentsInChildren<Renderer>();
    ASSERT_EQ(copies.Count(), 6);
    // Copies of a material follow one another: 0 and 1 show the first, 2 and 3 unlit, 4 and 5 the
    // third. The second copy of a pair sits 0.005 lower, and index 4 stands 0.025 along x from the
    // warmup at x = 1.
    EXPECT_THAT(copies[1]->GetTransform().GetPosition(), IsNear(Vector3{1, -0.005f, 0}));
    EXPECT_THAT(copies[4]->GetTransform().GetPosition(), IsNear(Vector3{1.025f, 0, 0}));
    EXPECT_EQ(copies[2]->GetGameObject().GetName(), "unlit");
    RunSeconds(1.4f);
    EXPECT_TRUE(warmup);
    RunSeconds(0.2f);
    EXPECT_FALSE(warmup);
}

TEST_F(MaterialDriversTest, OptionalObjectsGoOnlyWhereThePresetForbidsProjectedShadows) {
    // Connected before the first Add, so that it counts both objects, the kept one and the dropped
    // one.
    EventCounter added(OptionalObjectHub::OnObjectAdded);
    const Ref<GameObject> kept = Spawn("{}");
    // No quality manager was spawned yet, so no preset forbids shadows and the object stays.
    OptionalObjectHub::Add(*kept);
    RunFrames();
    EXPECT_TRUE(kept);

    Spawn("components: {QualityManager: {startPresetId: 0, presets: [{id: 0, projectedShadows: false}]}}");
    const Ref<GameObject> dropped = Spawn("{}");
    OptionalObjectHub::Add(*dropped);
    RunFrames();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(added.Count(), 2);
}

TEST_F(MaterialDriversTest, AnOffsetTweenEasesOneEntryAndStops) {
    GameObject& object = Spawn(
        "components: {MeshRenderer: {mesh: quad}, TextureOffsets: {renderer: ., entries: [{}, {offset: [1, 0]}]}, "
        "OffsetTween: {enabled: false, owner: ., entryIndex: 1, targetOffset: [1, 2], duration: 1}, "
        "OffsetTween#2: {enabled: false, owner: ., entryIndex: 5}}");
    const auto tweens = object.GetComponents<OffsetTween>();
    tweens[1]->Play();
    // Entry 5 does not exist among the two entries, so Play leaves this tween disabled.
    EXPECT_FALSE(tweens[1]->IsEnabled());
    tweens[0]->Play();
    RunSeconds(0.5f);
    const Ref<TextureOffsets> offsets = object.GetComponent<TextureOffsets>();
    // Halfway from [1, 0] to [1, 2] the offset is [1, 1]. The wider tolerance covers the frame
    // steps.
    EXPECT_THAT(offsets->entries[1].offset, IsNear(Vector2{1, 1}, 0.05f));
    RunSeconds(0.6f);
    EXPECT_THAT(offsets->entries[1].offset, IsNear(Vector2{1, 2}));
    EXPECT_FALSE(tweens[0]->IsEnabled());
    // The tweened entry is also written through to the renderer's material.
    EXPECT_THAT(object.GetComponent<Renderer>()->GetMaterial()->GetMainTextureOffset(), IsNear(Vector2{1, 2}));
}

TEST_F(MaterialDriversTest, AnOffsetResetZeroesTheSharedMaterial) {
    auto& renderer = Spawn<Renderer>(
        "components: {MeshRenderer: {mesh: quad, material: {mainTexture: {texture: scenery/water, offset: [0.3, "
        "0.4]}}}, TextureOffsetReset: {}}");
    RunFrames();
    // Reads the shared material, as the reset has to act on that one and not on a copy made for
    // this renderer.
    EXPECT_EQ(renderer.GetSharedMaterial()->GetMainTextureOffset(), Vector2::zero);
}

}  // namespace
