#include "effects/textures/layer_flow_driver.h"

#include "effects/textures/layer_surface.h"
#include "foundation/names.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/picture_test.h"

namespace {

using LayerFlowDriverTest = GameTest;

TEST_F(LayerFlowDriverTest, FlowsAndWrapsAndTakesOnlyACompletePush) {
    auto& driver = Spawn<LayerFlowDriver>(R"(
components:
  MeshRenderer: {}
  LayerSurface: {}
  LayerFlowDriver: {surface: ., speedA: 100}
)");
    const auto offset = [&] { return driver.GetComponent<Renderer>()->GetMaterial()->GetMainTextureOffset().x; };
    driver.SetPush({500, 0});
    RunSeconds(6);
    EXPECT_NEAR(offset(), 0.4f, 0.005f);

    driver.SetPush({-100, 0, 0.01f});
    RunSeconds(2);
    EXPECT_NEAR(offset(), 0.4f, 0.005f);
}

using LayerSurfaceTest = PictureTest;

TEST_F(LayerSurfaceTest, DrawsItsSecondLayerOverTheFirstWhereItHasSlid) {
    AddCamera();
    auto& surface = Spawn<LayerSurface>(
        "{scale: 16, components: {MeshRenderer: {mesh: quad, material: {shader: layered}}, "
        "LayerSurface: {}}}");
    const auto red = std::make_shared<Texture2D>(1, 1);
    red->SetPixel(0, 0, Color::red);
    // White on the left half, clear on the right.
    const auto half = std::make_shared<Texture2D>(2, 1);
    half->SetPixel(0, 0, Color::white);
    half->SetPixel(1, 0, Color::clear);
    half->filterMode = FilterMode::Point;
    const Shared<Material> material = surface.GetComponent<Renderer>()->GetMaterial();
    material->SetMainTexture(red);
    material->SetTexture(ShaderNames::secondTexture, half);

    for (const float slid : {0.0f, 0.5f}) {
        surface.SetLayers({}, Vector2::one, {slid, 0}, Vector2::one);
        const Texture2D picture = Draw();
        EXPECT_THAT(At(picture, -4, 0), Shows(slid > 0 ? Color::red : Color::white)) << slid;
        EXPECT_THAT(At(picture, 4, 0), Shows(slid > 0 ? Color::white : Color::red)) << slid;
    }
}

}  // namespace
