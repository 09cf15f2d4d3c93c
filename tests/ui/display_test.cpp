/*
 * Covers display components that change over time: transitions, a mover, a message, a tilt, a
 * visibility trigger and health bars. A test spawns one from YAML, advances frames of 1/60 second
 * and compares the transform with values worked out by hand. A time scale of 0 tells components
 * that run on unscaled time from the one that has to stop.
 */
#include "effects/motion/unscaled_curve_mover.h"
#include "effects/orientation/velocity_tilt.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/text/text_mesh.h"
#include "support/menu_test.h"
#include "tween/transitions/curve_scale_transition.h"
#include "tween/transitions/scale_transition.h"
#include "ui/menu_camera.h"
#include "world/units/unit_base.h"

using UiDisplayTest = MenuTest;

TEST_F(UiDisplayTest, ACurveScaleTransitionTurnsRoundWithoutAJumpEvenWhilePaused) {
    auto& transition = Spawn<CurveScaleTransition>(R"({scale: 2, components: {
        CurveScaleTransition: {duration: 1, growthCurve: [[0, 0], [0.5, 0.1], [1, 1]], startMode: HideOnWake}}})");
    Time::SetTimeScale(0);
    transition.Show(true);
    RunSeconds(0.5f);
    // The curve gives 0.1 at half time, which is multiplied by the scale of 2.
    EXPECT_NEAR(transition.GetTransform().GetLocalScale().x, 0.2f, 0.01f);
    transition.Show(false);
    RunFrames();
    // Hiding takes off 2/60 a frame from the point where the growth stopped. From 0.2 that is six
    // frames, so 0.2 seconds are enough, although a hide from the full scale would need a whole
    // second.
    EXPECT_NEAR(transition.GetTransform().GetLocalScale().x, 0.2f - 2.f / 60, 0.01f);
    RunSeconds(0.2f);
    EXPECT_FALSE(transition.GetGameObject().IsActiveSelf());
}

TEST_F(UiDisplayTest, AScaleTransitionGrowsOnGameTimeAndTurnsRoundWhereItIs) {
    auto& transition = Spawn<ScaleTransition>("{scale: 2, components: {ScaleTransition: {startMode: HideOnWake}}}");
    const auto scale = [&] { return transition.GetTransform().GetLocalScale().x; };
    const EventCounter shown(transition.OnShown), hidden(transition.OnHidden);
    transition.Show(true);
    EXPECT_TRUE(transition.GetGameObject().IsActiveSelf());
    RunSeconds(0.25f);
    EXPECT_NEAR(scale(), 1, 0.05f);

    transition.Show(false);
    EXPECT_FALSE(transition.IsVisible());
    RunFrames();
    // Growing to 2 takes half a second here, or 2/30 a frame, and hiding goes back at the same
    // rate from the 1 it had reached.
    EXPECT_NEAR(scale(), 1 - 2.f / 30, 0.05f);
    Time::SetTimeScale(0);
    const float paused = scale();
    RunSeconds(0.5f);
    EXPECT_EQ(scale(), paused);
    Time::SetTimeScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_TRUE(transition.GetGameObject().IsActiveSelf()) << "only an immediate hide switches it off";

    transition.Show(true);
    RunSeconds(0.6f);
    EXPECT_EQ(scale(), 2);
    // Only this second show counts: the first was turned round before its end and raised nothing.
    EXPECT_EQ(shown.Count(), 1);
}

TEST_F(UiDisplayTest, AMoverArrivesWhilePaused) {
    auto& mover = Spawn<UnscaledCurveMover>("components: {UnscaledCurveMover: {curve: linear}}");
    EventCounter arrivals(mover.OnFinished);
    Time::SetTimeScale(0);
    mover.Play(false, {2, 0, 0}, {4, 0, 0}, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(mover.GetTransform().GetPosition().x, 3, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(mover.GetTransform().GetPosition().x, 4);
    EXPECT_EQ(arrivals.Count(), 1);
}

TEST_F(UiDisplayTest, AMessageKeepsItsAlphaAndGoesAfterItsHold) {
    const Ref<GameObject> message = Spawn(R"(components: {TextMesh: {}, ColorFade: {},
        TextMeshColorAssigner: {color: {color: "#ff000000"}}, TransientMessage: {transition: ., text: ., holdTime: 1}})");
    RunSeconds(0.9f);
    // The assigned colour has an alpha of 0, yet the text is opaque red, because the assigner
    // leaves the alpha of the text as it was.
    EXPECT_EQ(message->GetComponent<TextMesh>()->GetColor(), Color::red);
    RunSeconds(1);
    EXPECT_FALSE(message);
}

TEST_F(UiDisplayTest, AnObjectMovingRightBanksUpToItsLimit) {
    Transform& transform = Add<VelocityTilt>().GetTransform();
    for (int frame = 0; frame < 60; ++frame) {
        transform.Translate({0.1f, 0, 0}, Space::World);
        RunFrames();
    }
    // Euler angles read from 0 to 360, so 345 is a lean of -15 degrees, the limit that 6 units a
    // second runs into.
    EXPECT_NEAR(transform.GetEulerAngles().z, 345, 0.01f);
}

TEST_F(UiDisplayTest, AnObjectThatWakesOrComesBackFarAwayStartsLevel) {
    VelocityTilt& tilt = Spawn<VelocityTilt>("{position: [20, 0, 40], components: {VelocityTilt: {}}}");
    Transform& transform = tilt.GetTransform();
    // A speed measured from the origin, or below from the place before the object was switched
    // off, would be huge and tilt it at once.
    RunFrames(2);
    EXPECT_NEAR(transform.GetEulerAngles().z, 0, 0.01f);

    tilt.GetGameObject().SetActive(false);
    transform.SetPosition({-30, 0, 0});
    tilt.GetGameObject().SetActive(true);
    RunFrames(2);
    EXPECT_NEAR(transform.GetEulerAngles().z, 0, 0.01f);
}

TEST_F(UiDisplayTest, AnAnimationWaitsUntilItsBoxIsInView) {
    Spawn("{tag: MainCamera, components: {Camera: {orthographic: true}}}");
    Animation& animation = Spawn<Animation>(R"({position: [0, 20, 5], components: {
        Animation: {clip: {length: 5}}, VisibilityAnimationTrigger: {animation: ., size: 2}}})");
    RunFrames(2);
    EXPECT_FALSE(animation.IsPlaying());
    // At y 20 the box of size 2 reaches down to 19, at 5.5 down to 4.5, where its lower edge is in
    // view.
    animation.GetTransform().SetPosition({0, 5.5f, 5});
    RunFrames();
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(UiDisplayTest, AGroupsBarFollowsItsUnitsAndGoesWithTheLast) {
    SpawnMenus("");
    const GameObject& group = Spawn(R"(children: [
        {name: A, components: {UnitBase: {}}}, {name: B, components: {UnitBase: {}}},
        {name: Bar, components: {UnitGroupHealthBar: {units: [../A, ../B], bar: .}}}])");
    const List<Ref<UnitBase>> units = group.GetComponentsInChildren<UnitBase>();
    const Ref<Transform> bar = group.GetTransform().Find("Bar");
    RunFrames();
    // Raising the event by hand tells the bar of a death without touching the unit itself. One of
    // two units left makes 0.5.
    units[0]->OnKilled.Raise(*units[0]);
    EXPECT_FLOAT_EQ(bar->GetLocalScale().x, 0.5f);
    units[1]->OnKilled.Raise(*units[1]);
    RunSeconds(2.1f);
    EXPECT_FALSE(bar);
}

TEST_F(UiDisplayTest, AGroupsBarFacesTheMenuCameraAtTheTopHoweverItsOwnerIsTurned) {
    SpawnMenus("");
    const GameObject& owner = Spawn(R"({rotation: [0, 180, 0], scale: 3, children: [
        {name: A, components: {UnitBase: {}}}, {name: Bar, components: {UnitGroupHealthBar: {units: [../A], bar: .}}}]})");
    const Ref<Transform> bar = owner.GetTransform().Find("Bar");
    RunFrames();
    const Camera& camera = *MenuCamera::GetInstance().camera;
    // A child would inherit the owner's half turn and its scale of 3. The bar has to cancel both
    // to face the way the camera does at scale one, in the middle of the top edge of the near
    // plane.
    EXPECT_EQ(bar->GetForward(), camera.GetTransform().GetForward());
    EXPECT_EQ(bar->GetLossyScale(), Vector3::one);
    EXPECT_EQ(bar->GetPosition(), camera.ViewportToWorldPoint({0.5f, 1, camera.nearClipPlane}));
}
