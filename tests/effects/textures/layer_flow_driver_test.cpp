#include "effects/textures/layer_flow_driver.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "support/game_test.h"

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

}  // namespace
