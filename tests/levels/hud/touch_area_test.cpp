/*
 * Spawns a touch area under an orthographic camera and checks with simulated fingers how far a
 * push reads, that a second finger doesn't disturb it and that lifting resets it.
 */
#include "levels/hud/touch_area.h"

#include "foundation/input_layer.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"
#include "support/hand.h"

namespace {

// The camera stands away from the origin, as the menus' camera does.
TEST_F(GameTest, TheTouchAreaFollowsItsFingerWithinItsRadiusUntilItIsLifted) {
    Add<InputLayer>();
    TouchArea& area = Spawn<TouchArea>(R"(
position: [0, 0, -100]
components: {Camera: {orthographic: true, orthographicSize: 5}}
children:
  - name: Area
    position: [0, 0, 5]
    scale: 2
    components: {TouchArea: {viewCamera: .., knob: ./Knob, visual: ./Knob, deadZone: 0.2}}
    children: [{name: Knob, components: {ColorFade: {}}}]
)");
    // Linked for just one press, so the second finger further down can't activate the area again.
    InputLayer::OnPointerDown.Add(&area, &TouchArea::Activate);
    const Vector2 start{200, 200};
    // The camera shows 10 units of height, so a fifth of the screen is 2 units, the area's scale.
    const float radius = Screen::GetHeight() / 5.0f;
    Hand::Press(start);
    InputLayer::OnPointerDown.RemoveAll(&area);
    EXPECT_FLOAT_EQ(area.GetTransform().GetPosition().z, -95);

    // Below the dead zone of 0.2 a push reads 0, and 1.8 radii are capped at 1.
    for (const auto& [pushed, read] : {std::pair{0.1f, 0.0f}, {0.5f, 0.5f}, {1.8f, 1.0f}}) {
        Hand::Move(start + Vector2{0, pushed * radius});
        EXPECT_THAT(area.GetOutput(), IsNear(Vector2{0, read}));
    }
    Hand::Press({50, 50}, 1);
    Hand::Release(1);
    EXPECT_THAT(area.GetOutput(), IsNear(Vector2{0, 1}));
    Hand::Release();
    EXPECT_THAT(area.GetOutput(), IsNear(Vector2::zero));
}

}  // namespace
