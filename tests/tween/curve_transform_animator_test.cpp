/*
 * Runs one curve through three animators that differ in target and wrap mode, then checks the
 * driven value halfway and past the curve's end.
 */
#include "tween/curve_transform_animator.h"

#include "support/game_test.h"

using CurveTransformAnimatorTest = GameTest;

TEST_F(CurveTransformAnimatorTest, DrivesOneNumberAndStopsOnlyAtTheEndOfACurveThatPlaysOnce) {
    const auto spawn = [&](const std::string& target, const std::string& wrap) -> Component& {
        return Spawn<CurveTransformAnimator>(
            "{position: [1, 1, 1], components: {CurveTransformAnimator: {target: " + target +
            ", speed: 2, curve: {keys: [[0, 0], [1, 8]], wrap: " + wrap + "}}}}");
    };
    Component& grower = spawn("UniformScale", "Once");
    Component& slider = spawn("PositionZ", "Loop");
    Component& turner = spawn("EulerY", "ClampForever");
    RunSeconds(0.25f);
    // At speed 2, a quarter of a second reaches curve time 0.5, where the rise from 0 to 8 stands
    // at 4.
    EXPECT_THAT(grower.GetTransform().GetLocalScale(), IsNear(Vector3(4, 4, 4)));
    EXPECT_THAT(slider.GetTransform().GetPosition(), IsNear(Vector3(1, 1, 4)));
    EXPECT_THAT(turner.GetTransform().GetEulerAngles(), IsNear(Vector3(0, 4, 0)));

    // The curve time is now 1.5: Once must hold 8 and disable its component, while the other two
    // keep running.
    RunSeconds(0.5f);
    EXPECT_EQ(grower.GetTransform().GetLocalScale().x, 8);
    EXPECT_FALSE(grower.IsEnabled());
    EXPECT_TRUE(slider.IsEnabled());
    EXPECT_TRUE(turner.IsEnabled());
}
