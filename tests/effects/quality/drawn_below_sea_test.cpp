#include "effects/quality/drawn_below_sea.h"

#include "foundation/display/quality_manager.h"
#include "foundation/names.h"
#include "platform/graphics/mesh_renderer.h"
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

}  // namespace
