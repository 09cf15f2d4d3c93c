/*
 * Checks the camera's shakes, flashes, pulses, storm flashes and blend to another camera by
 * stepping simulated time and reading the camera or a drawn picture back. The fixture spawns the
 * camera rig, disables the component that drives it and records the resting local position,
 * against which shakes are measured. Effects start through static calls or the shared instance and
 * then run by themselves as frames pass.
 */
#include "effects/camera/camera_shake.h"

#include "effects/post/pulse_image_effect.h"
#include "effects/weather/storm_effect.h"
#include "platform/graphics/camera.h"
#include "ship/player_ship_base.h"
#include "support/picture_test.h"
#include "world/game_camera.h"

namespace {

class CameraShakeTest : public PictureTest {
protected:
    CameraShakeTest() {
        Spawn("prefab: rig/game_camera");
        // A rig that went on moving its target would change the local position and so falsify
        // GetOffset.
        GameCamera::Instance->SetEnabled(false);
        camera = GameCamera::Instance->GetTargetObject();
        camera->backgroundColor = Color::black;
        rest = camera->GetTransform().GetLocalPosition();
        RunFrames();
    }

    float GetOffset() const { return (camera->GetTransform().GetLocalPosition() - rest).Magnitude(); }

    Ref<Camera> camera;
    Vector3 rest;
};

TEST_F(CameraShakeTest, ShakesDecayAndLeaveTheCameraWhereItWas) {
    CameraShake::AddShake(5, 10, 0.5f, 30);
    CameraShake::AddShake(1, 0, 2, 30);
    RunSeconds(1);
    // At 1 s the 0.5 s shake is over and the 2 s shake is half done, with a quarter of its 1 left.
    EXPECT_NEAR(GetOffset(), 0.25f, 0.001f);
    RunSeconds(1.1f);
    // Exact equality holds because the rest position is restored at the end, not merely
    // approached.
    EXPECT_EQ(GetOffset(), 0);
}

TEST_F(CameraShakeTest, PresetsFadeWithTheLevelDistanceFromTheShip) {
    const auto shakes = [this](int level, Vector3 position) {
        CameraShake::ShakeAt(level, position);
        RunFrames();
        const bool hasMoved = GetOffset() > 0;
        // A second lets the shake run out, so that it can't leak into the result of the next call.
        RunSeconds(1);
        return hasMoved;
    };
    EXPECT_FALSE(shakes(1, Vector3::zero));
    GameObject& ship = GameObject::Create();
    ship.SetActive(false);
    PlayerShipBase::mainShip = ship.AddComponent<PlayerShipBase>();
    // Height does not count towards the distance: 50 up still shakes at level 1, while 50 sideways
    // is too far. Level 3 reaches that far, and level 9 gives no shake even at the ship itself.
    EXPECT_TRUE(shakes(1, {0, 50, 0}));
    EXPECT_FALSE(shakes(1, {50, 0, 0}));
    EXPECT_TRUE(shakes(3, {50, 0, 0}));
    EXPECT_FALSE(shakes(9, Vector3::zero));
}

TEST_F(CameraShakeTest, FlashesCoverThePictureAndClear) {
    CameraShake::FlashShort();
    RunFrames(14);
    EXPECT_THAT(Draw().GetPixel(2, 2), Shows(Color{0.25f, 0.25f, 0.25f, 1}));
    RunSeconds(0.3f);

    CameraShake::GetInstance().FlashScreenC();
    const Color rim = Draw().GetPixel(2, 2);
    EXPECT_GT(rim.r, rim.g + 0.3f);
    RunSeconds(0.7f);
    EXPECT_THAT(Draw().GetPixel(2, 2), Shows(Color::black));
}

TEST_F(CameraShakeTest, APulseDiesAwayAndSwitchesItsEffectOff) {
    const Ref<PulseImageEffect> effect = camera->GetComponent<PulseImageEffect>();
    CameraShake::GetInstance().PulseEffect(1, 0.5f);
    RunSeconds(0.25f);
    // Half way through the 0.5 s pulse the strength is 0.25, where a linear fade would have 0.5.
    EXPECT_NEAR(effect->strength, 0.25f, 0.001f);
    RunSeconds(0.3f);
    EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(CameraShakeTest, RandomFlashesComeAfterADelayUntilStopped) {
    const Ref<StormEffect> storm = camera->GetComponent<StormEffect>();
    CameraShake& shaker = CameraShake::GetInstance();
    shaker.StartRandomFlashesFromValues({0.5f});
    // The listed delays are equal, so whichever is used the flash comes at 0.5 s: not yet at 0.4
    // s, but by 0.6 s.
    shaker.StartRandomFlashesFromValues({0.5f, 0.5f});
    RunSeconds(0.4f);
    EXPECT_FALSE(storm->IsEnabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(storm->IsEnabled());
    shaker.StopRandomFlashes();
    RunSeconds(2);
    EXPECT_FALSE(storm->IsEnabled());
}

TEST_F(CameraShakeTest, BlendsToAnOverrideCamera) {
    // This camera stays disabled and just lends its position and field of view, to which the main
    // camera moves.
    auto& other = Spawn<Camera>("{position: [2, 8, 1], components: {Camera: {enabled: false, fieldOfView: 20}}}");
    CameraShake::SetOverrideCamera(other.GetTransform(), other);
    RunSeconds(3);
    EXPECT_THAT(camera->GetTransform().GetPosition(), IsNear(Vector3{2, 8, 1}, 0.01f));
    EXPECT_NEAR(camera->fieldOfView, 20, 0.1f);
}

}  // namespace
