#include "effects/quality/drawn_below_sea.h"

#include "foundation/display/quality_manager.h"
#include "foundation/names.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/texture.h"
#include "support/game_test.h"

namespace {

using DrawnBelowSeaTest = GameTest;

// A backdrop far below, as the fire stage's, before a camera that looks at it but leaves out what only a sea's
// refraction draws.
constexpr const char* backdrop =
    "components: {MeshRenderer: {mesh: quad, material: {shader: unlit}}, DrawnBelowSea: {}, "
    "DistanceTextureScroller: {factor: 0.5, evenUnseen: true}}";

TEST_F(DrawnBelowSeaTest, OnTheLighterSeaTheBackdropLeavesTheCameraYetKeepsScrolling) {
    Spawn("components: {QualityManager: {startPresetId: 4, presets: [{id: 4}, {id: 5, waterLevel: 1}]}}");
    Spawn("{position: [0, 0, -10], components: {Camera: {cullingMask: {except: [Depths]}}}}");
    GameObject& everywhere = Spawn(backdrop);
    QualityManager::GetInstance().ApplyPresetById(5);
    GameObject& belowOnly = Spawn(backdrop);
    RunFrames(2);

    EXPECT_EQ(everywhere.GetLayer(), LayerMask::NameToLayer(LayerNames::defaultLayer));
    EXPECT_EQ(belowOnly.GetLayer(), LayerMask::NameToLayer(LayerNames::depths));
    EXPECT_TRUE(everywhere.GetComponent<MeshRenderer>()->IsVisible());
    EXPECT_FALSE(belowOnly.GetComponent<MeshRenderer>()->IsVisible());
    // Out of the camera's view it slides as before, since the sea still shows it.
    belowOnly.GetTransform().SetPosition({0, 0, 1});
    RunFrames();
    EXPECT_FLOAT_EQ(belowOnly.GetComponent<MeshRenderer>()->GetSharedMaterial()->GetMainTextureOffset().y, 0.5f);
}

// The fire stage's backdrop at the game camera's far plane: a picture of 256 laid 3.2 times across 110 units spans 0.91
// texels to a pixel of a refraction 400 high, and a picture of 1024 four times as many.
TEST_F(DrawnBelowSeaTest, OnTheLighterSeaAPictureNeverDrawnSmallerIsSampledFromItsFullSizeAlone) {
    Spawn("components: {QualityManager: {startPresetId: 5, presets: [{id: 5, waterLevel: 1, waterTextureSize: 400}]}}");
    Spawn("{tag: MainCamera, components: {Camera: {fieldOfView: 45, farClipPlane: 60}}}");
    for (const auto& [side, isFullSize] : {std::pair{256, true}, {1024, false}}) {
        GameObject& object = Spawn(
            "{active: false, position: [0, 0, 59], scale: [110, 70, 1], components: {MeshRenderer: {mesh: quad, "
            "material: {shader: unlit}}, DrawnBelowSea: {}}}");
        Material& material = *object.GetComponent<MeshRenderer>()->GetSharedMaterial();
        material.SetTexture(Material::mainTextureProperty, std::make_shared<Texture2D>(side, side));
        material.SetTextureScale(Material::mainTextureProperty, {3.2f, 2});
        object.SetActive(true);
        EXPECT_EQ(material.GetFloat(fullSizeMainTextureProperty), isFullSize ? 1 : 0) << side;
    }
}

}  // namespace
