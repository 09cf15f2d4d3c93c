/*
 * Checks the scrolling game camera: its speed, view limits, projection helpers, fit to the
 * screen's shape, sway, lens and arena mode. Prepare sets up the field with the level still
 * waiting, Begin starts it, and Play goes straight to a running level. Fields of the camera are
 * passed in as text, and results are read from the camera object, from its static helpers or from
 * the main camera. Tests for other screen shapes set the display before the field is built.
 */
#include "foundation/display/screen_resolution_manager.h"
#include "foundation/game_state.h"
#include "platform/graphics/screen.h"
#include "support/field_test.h"

namespace {

class GameCameraTest : public FieldTest {
protected:
    // Viewport coordinates run from 0 to 1 across the screen, starting at the bottom left. The
    // projection camera is static, so the field must have been prepared first.
    static Vector2 OnScreen(Vector3 point) { return GameCamera::ProjectionCamera->WorldToViewportPoint(point).XY(); }
};

TEST_F(GameCameraTest, WaitsForTheLevelThenBurstsAndEasesToItsSpeed) {
    Prepare("{baseSpeed: 1}");
    RunSeconds(1);
    EXPECT_EQ(camera->GetPosition().z, 0);

    Begin();
    EXPECT_NEAR(camera->GetScrollSpeed(), 4, 0.05f);
    RunSeconds(3);
    // Easing from a burst of 4 down to the base speed of 1 averages 2.5, and 3 s of that covers
    // 7.5.
    EXPECT_NEAR(camera->GetPosition().z, 7.5f, 0.15f);
    EXPECT_EQ(camera->distanceStep, Mathf::RoundToInt(camera->GetPosition().z));

    camera->SetExtraSpeedTarget(2);
    camera->AddTargetSpeed(5);
    RunSeconds(2);
    // GetScrollSpeed and ScrollVelocity are different measures: after both requests the first
    // settles at 4 and the second at 2.
    EXPECT_NEAR(camera->GetScrollSpeed(), 4, 0.01f);
    EXPECT_THAT(GameCamera::ScrollVelocity, IsNear(Vector3(0, 0, 2)));
}

TEST_F(GameCameraTest, StaysOnWhenTheLevelEndsAndSwitchesOffWhenPlayStops) {
    Play("{baseSpeed: 1}");
    EventCounter switches(GameCamera::OnCameraEvent);
    // Slow motion left over from play must end together with the level.
    Time::SetTimeScale(0.3f);
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(Time::GetTimeScale(), 1);
    // The camera comes to rest but keeps rendering, and it is switched off only when play stops.
    // The event is raised once over both steps.
    RunSeconds(2.1f);
    EXPECT_NEAR(camera->GetScrollSpeed(), 0, 1e-3f);
    EXPECT_TRUE(Camera::GetMain());

    LevelManager::OnPlayStopped.Raise();
    EXPECT_FALSE(Camera::GetMain());
    EXPECT_FALSE(camera->GetGameObject().IsActiveSelf());
    EXPECT_EQ(switches.Count(), 1);
}

TEST_F(GameCameraTest, ViewTestsFollowTheScroll) {
    Play("{baseSpeed: 2}");
    RunSeconds(5);
    const Vector3 bottom{0, 0, camera->viewMin.z};
    const Vector3 top{0, 0, camera->viewMax.z};
    EXPECT_NEAR(OnScreen(bottom).y, 0, 1e-3f);
    EXPECT_NEAR(OnScreen(top).y, 1, 1e-3f);

    const Vector3 step = Vector3::forward * 0.1f;
    EXPECT_TRUE(camera->IsInScrollRange(top - step));
    EXPECT_FALSE(camera->IsInScrollRange(top + step));
    EXPECT_FALSE(camera->IsInScrollRange(bottom - step));
    // The point lies 0.1 past the top, within the margin of 0.2.
    EXPECT_TRUE(camera->IsInsideView(top + step, 0.2f, true));
    EXPECT_TRUE(camera->IsInsideBounds(top));
    // The point is 1.5 past the top and still inside, though the margins are 1. The same distance
    // below the bottom is outside, so the two ends are not symmetrical.
    EXPECT_TRUE(camera->IsInsideBoundsWithMargin(top + step * 15, 1, 1));
    EXPECT_FALSE(camera->IsInsideBoundsWithMargin(bottom - step * 15, 1, 1));

    // The screen's side is 3.5 out, and counts as one further.
    const Vector3 middle = camera->GetPosition();
    EXPECT_TRUE(camera->IsInsideView(middle + Vector3::right * 4.3f, 0, false));
    EXPECT_FALSE(camera->IsInsideView(middle + Vector3::right * 5, 0, false));
    // The same point 5 to the side was out of view a line earlier, and only the last argument has
    // changed.
    EXPECT_TRUE(camera->IsInsideView(middle + Vector3::right * 5, 0, true));
}

TEST_F(GameCameraTest, ProjectsClampsAndBounces) {
    Prepare();
    const Vector3 deep{2, -6, 3};
    // The point moves along its line of sight until y is 0, so it keeps its place on the screen.
    EXPECT_THAT(OnScreen(GameCamera::ProjectToPlayPlane(deep)), IsNear(OnScreen(deep)));
    EXPECT_EQ(GameCamera::ProjectToPlayPlane(deep).y, 0);
    // A point far off the top left is brought back to 2% inside both edges.
    EXPECT_THAT(OnScreen(GameCamera::ClampToScreen({-30, 0, 30})), IsNear(Vector2(0.02f, 0.98f)));
    EXPECT_NEAR(GameCamera::ScaleBelowEdge(-6.9f), -std::sin(36.5f * Mathf::Deg2Rad), 1e-3f);

    const auto bounce = [&](Vector3 position, Vector3 velocity) {
        return camera->BounceOffScreenEdges(position, velocity, 0.1f);
    };
    EXPECT_EQ(bounce({-3.2f, 0, -4.3f}, {-1, 0, -1}), Vector3(1, 0, 1));
    // A velocity that already leads back inside is left alone. Were it turned as well, an object
    // at the edge would flip every frame and never get away.
    EXPECT_EQ(bounce({-3.2f, 0, -4.3f}, {1, 0, 1}), Vector3(1, 0, 1));
    EXPECT_EQ(bounce({4, 0, 5}, {1, 0, 1}), Vector3(-1, 0, 1));
}

TEST_F(GameCameraTest, BacksAwayAndSwaysFurtherOnANarrowScreen) {
    Screen::SetDisplay(450, 800, 160);
    Prepare("{swayRange: 1}");
    EXPECT_THAT(camera->GetCameraOffset(), IsNear(Vector3(0, 5.0f / 3, -0.5f)));
    EXPECT_NEAR(camera->heightShift, 5.0f / 3, 1e-3f);
    // The screen is 3/4 as wide for its height as 600 by 800, the shape that needs no offset. The
    // sway grows by the cube of the inverse, (4/3)^3 = 64/27, and the height by 5 times the extra
    // 1/3.
    EXPECT_NEAR(camera->swayRange, 64.0f / 27, 1e-3f);
}

TEST_F(GameCameraTest, FitsItselfAgainWhenTheScreenChangesItsShapeInFlight) {
    Screen::SetDisplay(450, 800, 160);
    Play("{swayRange: 1, baseSpeed: 2}");
    RunSeconds(3);
    // The height without the narrow screen's shift is what the camera must return to.
    const float authoredHeight = GameCamera::GetCameraPositionStatic().y - camera->heightShift;
    Screen::SetDisplay(600, 800, 160);
    // The display has to change before the event is raised. The new fit must replace the old one:
    // if it were added on top, the shift and the sway range would not come back to 0 and 1.
    ScreenResolutionManager::OnResolutionChanged.Raise(600, 800);
    EXPECT_THAT(camera->GetCameraOffset(), IsNear(Vector3::zero));
    EXPECT_NEAR(camera->heightShift, 0, 1e-3f);
    EXPECT_NEAR(GameCamera::GetCameraPositionStatic().y, authoredHeight, 1e-3f);
    EXPECT_NEAR(camera->swayRange, 1, 1e-3f);

    // The view box and the planes are those of the new shape, wherever the rig has got to.
    RunSeconds(2);
    EXPECT_NEAR(OnScreen({0, 0, camera->viewMin.z}).y, 0, 1e-3f);
    EXPECT_NEAR(OnScreen({0, 0, camera->viewMax.z}).y, 1, 1e-3f);
    const Vector3 top{0, 0, camera->viewMax.z};
    EXPECT_TRUE(camera->IsInScrollRange(top - Vector3::forward * 0.1f));
    EXPECT_FALSE(camera->IsInScrollRange(top + Vector3::forward * 0.1f));
}

TEST_F(GameCameraTest, TheShipHoversAsFarForwardAsTheNewShapePutsTheCamera) {
    Screen::SetDisplay(450, 800, 160);
    Prepare();
    RunSeconds(1);
    // The level has not begun, so the ship is still hovering, and its target is what follows the
    // camera.
    ASSERT_TRUE(ship->IsHovering());
    const float narrowDepth = ship->GetTarget().z;
    Screen::SetDisplay(600, 800, 160);
    ScreenResolutionManager::OnResolutionChanged.Raise(600, 800);
    RunFrames();
    // The narrow screen's camera stood 0.5 further back, and the ship with it.
    EXPECT_NEAR(ship->GetTarget().z - narrowDepth, 0.5f, 0.01f);
}

TEST_F(GameCameraTest, SwaysAfterTheShip) {
    Play("{swayRange: 1, baseSpeed: 0}");
    ship->SetStateRaw(ShipState::Idle);
    ship->GetTransform().SetLocalPosition({3, 0, 0});
    RunSeconds(2);
    // The ship is 3 to the side, but the camera follows only part of the way and stays within its
    // sway range of 1.
    EXPECT_THAT(camera->GetPosition().x, testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));
}

TEST_F(GameCameraTest, TheNarrowestLensRequestHoldsForOneFrame) {
    Play();
    camera->LerpTracked(25, 0.5f, 0);
    camera->LerpTracked(40, 1, 0);
    RunFrames();
    // From the usual 45, going half way to 25 gives 35, and going all the way to 40 gives 40. The
    // smaller angle wins whatever the order of the requests, and without a new request the next
    // frame is back at 45.
    EXPECT_EQ(Camera::GetMain()->fieldOfView, 35);
    EXPECT_EQ(camera->secondCamera->fieldOfView, 35);
    RunFrames();
    EXPECT_EQ(Camera::GetMain()->fieldOfView, 45);
}

TEST_F(GameCameraTest, TurnsInAnArenaWhereEverythingIsInView) {
    GameState::SetMode(PlayMode::Arena);
    Play("{baseSpeed: 0, levelStartSpeed: 0}", "{scrollRig: ., killGoalLevel: true}");
    ship->SetStateRaw(ShipState::Idle);
    ship->GetTransform().SetLocalPosition({-3, 0, 0});
    GameObject& coin = Place("pickups/coin", {0, 0, 3});
    RunSeconds(1);
    // The ship's place to the side turns the rig, and pickups turn with it so that they keep
    // facing the camera.
    EXPECT_THAT(camera->GetRotation().GetEulerAngles().y, testing::AllOf(testing::Gt(2), testing::Lt(20)));
    EXPECT_THAT(coin.GetTransform().GetForward(), IsNear(camera->GetTransform().GetForward(), 0.01f));
    EXPECT_LT(Camera::GetMain()->fieldOfView, 42);
    // In an arena even a point 100 away counts as in range.
    EXPECT_TRUE(camera->IsInScrollRange({100, 0, 100}));
    EXPECT_EQ(camera->ScaleToPixels(50), 0);
}

}  // namespace
