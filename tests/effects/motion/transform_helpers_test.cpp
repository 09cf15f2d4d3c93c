/*
 * Checks small helpers for springs, rotation, scale and cameras over short spans of time. The
 * spring is stepped by hand and needs no scene, while the others are spawned and driven by frames.
 * Timed changes must end on their exact final value, whatever the frame times were.
 */
#include "effects/animation/scale_pulse.h"
#include "effects/camera/playfield_viewport.h"
#include "effects/orientation/rotator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "support/game_test.h"
#include "tween/spring_value.h"

namespace {

using TransformHelpersTest = GameTest;

TEST_F(TransformHelpersTest, ASpringStepsTowardsItsTargetAndAStepOfNoTimeChangesNothing) {
    SpringValue spring;
    spring.SetTarget(1);
    spring.Step(0);
    EXPECT_EQ(spring.GetValue(), 0);
    // The numbers fit a step of 0.02 seconds: from rest the pull is 46, so 46 * 0.02 * 0.02 / 2 =
    // 0.0092, which damping lowers to about 0.0090.
    spring.StepFixed();
    // Within a millionth of the exact motion x = 1 - e^(-1.5t) (cos wt + 1.5/w sin wt), w = sqrt(46 - 1.5^2).
    EXPECT_NEAR(spring.GetValue(), 0.0090050f, 1e-6f);
    EXPECT_NEAR(spring.GetVelocity(), 0.890208f, 1e-5f);
}

TEST_F(TransformHelpersTest, ARotatorBlendsItsSpeedOnlyOverMoreThanAHundredthOfASecond) {
    Rotator& rotator = Spawn<Rotator>("components: {Rotator: {}}");
    rotator.BlendSpeed(Vector3::zero, {0, 90, 0}, 0.01f);
    // A blend of 0.01 seconds is not spread over frames; the final speed holds at once.
    EXPECT_EQ(rotator.GetSpeed(), (Vector3{0, 90, 0}));
    rotator.BlendSpeed(Vector3::zero, {0, 90, 0}, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(rotator.GetSpeed().y, 45, 1);
    RunSeconds(1);
    EXPECT_EQ(rotator.GetSpeed(), (Vector3{0, 90, 0}));
}

TEST_F(TransformHelpersTest, APulseEndsOnItsCurvesLastValueAndAStopGoesBackToTheFirst) {
    ScalePulse& pulse = Spawn<ScalePulse>(
        "components: {ScalePulse: {fromScale: 1, toScale: 3, curve: [[0, 0], [0.5, 1], [1, 0.5]], duration: 0.5}}");
    RunSeconds(0.55f);
    EXPECT_FALSE(pulse.IsEnabled());
    // The curve ends on 0.5, so the scale is 1 + 0.5 * (3 - 1) = 2 and not toScale. Stop returns
    // to the first key, 0, and thus to 1.
    EXPECT_THAT(pulse.GetTransform().GetLocalScale(), IsNear(Vector3::one * 2));
    pulse.Stop();
    EXPECT_THAT(pulse.GetTransform().GetLocalScale(), IsNear(Vector3::one));
}

TEST_F(TransformHelpersTest, ThePlayfieldHasADarkBackdropCameraBelowTheRest) {
    Spawn("components: {Camera: {}, PlayfieldViewport: {}}");
    RunFrames();
    const Ref<GameObject> backdrop = GameObject::Find("PlayfieldBackdrop");
    ASSERT_TRUE(backdrop);
    const Camera& camera = *backdrop->GetComponent<Camera>();
    EXPECT_EQ(camera.depth, -100);
    // An empty mask draws no objects, and the low depth puts this camera before those of higher
    // depth.
    EXPECT_EQ(camera.cullingMask, LayerMask{});
    EXPECT_EQ(PlayfieldViewport::GetRight(), static_cast<float>(Screen::GetWidth()));
}

}  // namespace
