/*
 * Checks what three components do to the view: a zone that narrows the lens, a follower that
 * trails its target, and an override for fog and ambient light. The zone tests run in a playing
 * level because the result depends on both the ship's and the camera's positions. The other two
 * need only a bare game, but the fog test works on global render settings, so it sets its starting
 * look first and expects exactly that back.
 */
#include "effects/lighting/fog_override.h"
#include "foundation/game_config.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/shader.h"
#include "support/field_test.h"

namespace {

class CameraZoomZoneTest : public FieldTest {
protected:
    CameraZoomZoneTest() { Play(); }

    /// The lens a frame after a zone at this offset from `from` asked for one.
    float LensWithZone(Vector3 from, Vector3 offset, const std::string& fields = "innerRadius: 5, outerRadius: 15") {
        // Only x and z reach the zone's position; its height is always 0.
        const Vector3 at = from + offset;
        // Doubled braces come out of the formatter as single ones, and the two positions and the
        // extra fields fill the rest.
        const Ref<GameObject> zone = Spawn(fmt::format(
            "{{position: [{}, 0, {}], components: {{CameraZoomZone: {{targetFov: 25, {}}}}}}}", at.x, at.z, fields));
        RunFrames(2);
        const float lens = Camera::GetMain()->fieldOfView;
        // The zone is removed and the lens given a second to widen again, so each call starts from
        // the normal lens and the calls can follow one another freely.
        Destroy(*zone);
        RunSeconds(1);
        return lens;
    }
};

TEST_F(CameraZoomZoneTest, NarrowsTheLensByTheShipsNearness) {
    const Vector3 shipAt = ship->GetPosition();
    // The lens goes from 45 at the outer radius to 25 at the inner one. A distance of 10 is
    // halfway between 5 and 15, which gives 35; 3 is inside the inner radius and 16 outside the
    // outer one.
    EXPECT_NEAR(LensWithZone(shipAt, {0, 0, 10}), 35, 1e-3f);
    EXPECT_NEAR(LensWithZone(shipAt, {0, 0, 3}), 25, 1e-3f);
    EXPECT_NEAR(LensWithZone(shipAt, {16, 0, 0}), 45, 1e-3f);
    // Once the ship is level with the zone or beyond it, its distance may count more.
    EXPECT_NEAR(LensWithZone(shipAt, {0, 0, -5}, "innerRadius: 5, outerRadius: 15, aheadFactor: 2"), 35, 1e-3f);
    // Without the factor a distance of 5 is just at the inner radius and gives the full 25.
    // Doubled to 10 it was halfway again.
    EXPECT_NEAR(LensWithZone(shipAt, {0, 0, -5}, "innerRadius: 5, outerRadius: 15"), 25, 1e-3f);
    EXPECT_NEAR(Camera::GetMain()->fieldOfView, 45, 0.1f);
}

TEST_F(CameraZoomZoneTest, ActsOnlyWithinAShortScrollOfTheCamera) {
    const Vector3 rigAt = camera->GetPosition();
    // Radii this large keep the ship inside the inner one wherever the zone is, so only the
    // distance to the camera can decide.
    const std::string everywhere = "innerRadius: 100, outerRadius: 200";
    // The offsets bracket both limits: ahead of the camera the zone stops acting between 11 and
    // 12, behind it between 9 and 10.
    EXPECT_NEAR(LensWithZone(rigAt, {0, 0, 11}, everywhere), 25, 1e-3f);
    EXPECT_NEAR(LensWithZone(rigAt, {0, 0, 12}, everywhere), 45, 1e-3f);
    EXPECT_NEAR(LensWithZone(rigAt, {0, 0, -9}, everywhere), 25, 1e-3f);
    EXPECT_NEAR(LensWithZone(rigAt, {0, 0, -10}, everywhere), 45, 1e-3f);
}

using CameraComponentsTest = GameTest;

TEST_F(CameraComponentsTest, AFollowerEasesAfterItsTargetAndLooksAtIt) {
    GameObject& pair = Spawn(
        "children: [{name: Target, position: [10, 0, 0]}, {name: Follower, components: {CameraFollowSmooth: "
        "{followTarget: ../Target, followOffset: [0, 5, 0], smoothTime: 0.2}}}]");
    Transform& follower = *pair.GetTransform().Find("Follower");
    RunFrames();
    EXPECT_GT(follower.GetPosition().x, 0);
    // Less than half the way after one frame, so the follower eases and does not jump.
    EXPECT_LT(follower.GetPosition().x, 5);
    // Fifteen times the smoothing time, enough to settle within the tolerance.
    RunSeconds(3);
    EXPECT_THAT(follower.GetPosition(), IsNear(Vector3{10, 5, 0}));
    // The offset puts the follower straight above its target, so looking at it means looking
    // straight down.
    EXPECT_THAT(follower.GetForward(), IsNear(Vector3::down));
}

TEST_F(CameraComponentsTest, AFogOverrideSwapsTheLookAndPutsTheScenesBack) {
    RenderSettings::fog = true;
    RenderSettings::ambientMode = AmbientMode::Sky;
    RenderSettings::ambientLight = Color::red;
    // Two overrides that differ in one field: the first may touch only the fog, the second the
    // ambient light and its shader keyword too.
    auto& fogOnly = Spawn<FogOverride>("components: {FogOverride: {enableFog: false}}");
    auto& withAmbient = Spawn<FogOverride>("components: {FogOverride: {enableFog: false, overrideAmbient: true}}");
    const auto isFlatKeywordOn = [] { return Shader::GetGlobals().IsKeywordEnabled(FogOverride::flatAmbientKeyword); };

    fogOnly.Apply();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Sky);
    EXPECT_FALSE(isFlatKeywordOn());
    // Restored before the second override is applied, so that one finds the scene's own look.
    fogOnly.Restore();
    EXPECT_TRUE(RenderSettings::fog);

    // Without the game's configuration only the keyword changes.
    withAmbient.Apply();
    EXPECT_EQ(RenderSettings::ambientLight, Color::red);
    EXPECT_TRUE(isFlatKeywordOn());
    withAmbient.Restore();

    // Brings in the configuration that holds the ambient colour. The same override is then applied
    // a second time and now changes the colour and the mode as well.
    Spawn("prefab: managers/game");
    GameConfig::GetInstance().ambientColour = Color::blue;
    withAmbient.Apply();
    EXPECT_EQ(RenderSettings::ambientLight, Color::blue);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Flat);
    // Red and the sky mode were set at the top, so they must come back and not the blue that was
    // applied in between.
    withAmbient.Restore();
    EXPECT_EQ(RenderSettings::ambientLight, Color::red);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Sky);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FALSE(isFlatKeywordOn());
}

}  // namespace
