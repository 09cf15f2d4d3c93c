/*
 * Collects shakes from the whole game and applies their sum to the game camera, and draws that
 * camera towards an override camera when one is set. Start looks up the camera and its effects and
 * records its resting pose; until that has succeeded, Update and new shakes do nothing. ShakeAt
 * finds a preset by level, PlayPreset turns it into a ShakeRecord, and UpdateShakes advances the
 * records each frame and drops those that have ended.
 */
#include "effects/camera/camera_shake.h"

#include "effects/post/pulse_image_effect.h"
#include "effects/weather/storm_effect.h"
#include "levels/level_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "ship/player_ship_base.h"
#include "world/game_camera.h"

namespace {

// Serves both as the smoothing time of the field of view and as the divisor for the pose's blend,
// so the two change at a similar pace.
constexpr float blendSeconds = 0.3f;

}  // namespace

VELTRANE_COMPONENT(CameraShake);

void CameraShake::Describe(Schema& schema) {
    schema.Field("overlayMaterial", overlayMaterial);
    schema.Field("colourA", colourA);
    schema.Field("colourB", colourB);
    schema.Field("colourC", colourC);
    schema.Field("strengthAC", strengthAC);
    schema.Field("durationAC", durationAC);
    schema.Field("strengthB", strengthB);
    schema.Field("durationB", durationB);
    schema.Field("presets", presets);
    schema.Method("ShakeLevel1", &CameraShake::ShakeLevel1);
    schema.Method("ShakeLevel2", &CameraShake::ShakeLevel2);
    schema.Method("ShakeLevel3", &CameraShake::ShakeLevel3);
    schema.Method("ShakeLevel4", &CameraShake::ShakeLevel4);
    schema.Method("ShakeLevel5", &CameraShake::ShakeLevel5);
    schema.Method("ReleaseOverrideCamera", &CameraShake::ReleaseOverrideCamera);
    schema.Method("PulseEffectFromValues", &CameraShake::PulseEffectFromValues);
    schema.Method("StartRandomFlashesFromValues", &CameraShake::StartRandomFlashesFromValues);
    schema.Method("StopRandomFlashes", &CameraShake::StopRandomFlashes);
    schema.Method("TriggerRandomFlash", &CameraShake::TriggerRandomFlash);
    schema.Method("FlashScreenWhite", &CameraShake::FlashScreenWhite);
    schema.Method("FlashScreenA", &CameraShake::FlashScreenA);
    schema.Method("FlashScreenB", &CameraShake::FlashScreenB);
    schema.Method("FlashScreenC", &CameraShake::FlashScreenC);
    schema.Method("FlashFromValues", &CameraShake::OnFlashMessage);
}

void CameraShake::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    // Only a cinematic has anything to hand over; an ordinary start must leave the ship's fire alone.
    LevelManager::OnLevelStarted.Add(this, [this] {
        if (overrideCamera) ReleaseOverrideCamera();
    });
}

void CameraShake::Start() {
    if (!GameCamera::Instance) return;
    gameCamera = GameCamera::Instance->GetTargetObject();
    // The resting pose that each shake is added to and that returns when the last one ends. It has
    // to be taken before any shake has moved the camera.
    baseLocalPosition = gameCamera->GetTransform().GetLocalPosition();
    baseLocalRotation = gameCamera->GetTransform().GetLocalRotation();
    pulseEffect = gameCamera->GetComponent<PulseImageEffect>();
    screenFlash = gameCamera->GetComponent<StormEffect>();
}

void CameraShake::Update() {
    if (!gameCamera) return;
    const float seconds = Time::GetDeltaTime();
    BlendToOverride(seconds);
    UpdatePulse(seconds);
    UpdateShakes(seconds);
    UpdateFlashes(seconds);
    UpdateRandomFlashes(seconds);
}

CameraShake* CameraShake::FindStarted() { return Exists() && GetInstance().gameCamera ? &GetInstance() : nullptr; }

void CameraShake::ShakeAt(int level, Vector3 position) {
    const CameraShake* shaker = FindStarted();
    // Level 0 stands for no shake; a level without a preset is ignored as well.
    if (!shaker || level == 0) return;
    const auto preset = std::ranges::find(shaker->presets, level, &ShakePreset::level);
    if (preset != shaker->presets.end()) PlayPreset(*preset, position);
}

void CameraShake::ShakeAtShip(int level) {
    if (PlayerShipBase::mainShip) ShakeAt(level, PlayerShipBase::mainShip->GetPosition());
}

void CameraShake::PlayPreset(const ShakePreset& preset, Vector3 position) {
    float falloff = 1;
    // A radius of 0 or less shakes at full strength everywhere and needs no ship.
    if (preset.radius > 0) {
        if (!PlayerShipBase::mainShip) return;
        const Vector3 away = position - PlayerShipBase::mainShip->GetPosition();
        // Falls off in a straight line with the distance on the ground plane; height is left out.
        // With a radius of 20, a shake 5 away keeps 0.75 of its strength, and one 20 or more away
        // keeps none.
        falloff = Mathf::Clamp01(1 - std::hypot(away.x, away.z) / preset.radius);
    }
    // One draw scales strength, length and frequency together. With a factor of 0.5, a falloff of
    // 0.75 and a preset of amplitude 2, duration 1 and frequency 10, the shake gets 0.75, 0.5 and
    // 5.
    const float factor = Random::Range(preset.factorMin, preset.factorMax);
    AddShake(factor * preset.amplitude * falloff, 0, factor * preset.duration, factor * preset.frequency);
    if (preset.flash) FlashShort();
}

void CameraShake::AddShake(float amplitude, float rotationAmplitude, float duration, float frequency) {
    if (CameraShake* shaker = FindStarted())
        shaker->shakes.emplace_back(amplitude, rotationAmplitude, duration, frequency);
}

void CameraShake::UpdateShakes(float seconds) {
    // Comes before the removal on purpose: in the frame that drops the last shake, the code below
    // still runs and puts the camera back in its resting pose.
    if (shakes.empty()) return;
    for (ShakeRecord& shake : shakes) shake.Advance(seconds);
    shakes.RemoveIf([](const ShakeRecord& shake) { return !shake.IsActive(); });

    // Starts from the resting pose rather than the current one, or the offsets would pile up from
    // frame to frame.
    Vector3 position = baseLocalPosition;
    Quaternion rotation = baseLocalRotation;
    for (const ShakeRecord& shake : shakes) {
        position += shake.GetOffset();
        rotation = shake.GetRotation() * rotation;
    }
    gameCamera->GetTransform().SetLocalPosition(position);
    gameCamera->GetTransform().SetLocalRotation(rotation);
}

// Only stores the pair; the movement itself comes from BlendToOverride in the following updates,
// which needs both.
void CameraShake::SetOverrideCamera(Ref<Transform> target, Ref<Camera> camera) {
    overrideTarget = target;
    overrideCamera = camera;
}

void CameraShake::ReleaseOverrideCamera() {
    if (PlayerShipBase::mainShip) PlayerShipBase::mainShip->SetFiringEnabled(false);
    if (!overrideCamera) return;
    // The references stay set, so BlendToOverride goes on drawing the game camera to the pose of
    // the camera switched off here. The far clip plane is taken over at once, while the field of
    // view eases in.
    overrideCamera->SetEnabled(false);
    if (gameCamera) gameCamera->farClipPlane = overrideCamera->farClipPlane;
}

void CameraShake::BlendToOverride(float seconds) {
    if (!overrideTarget || !overrideCamera) return;
    float& fieldOfView = gameCamera->fieldOfView;
    fieldOfView = Mathf::SmoothDamp(fieldOfView, overrideCamera->fieldOfView, fovVelocity, blendSeconds);

    Transform& view = gameCamera->GetTransform();
    const Transform& goal = overrideCamera->GetTransform();
    // The share of the remaining way covered this frame: about 0.056 at 60 frames a second, and
    // the whole way when a frame lasts 0.3 seconds.
    const float blend = seconds / blendSeconds;
    // The view rests at a local offset, so that offset is subtracted to turn the position wanted
    // for the view into one for the GameCamera. The rotation goes to the view directly.
    GameCamera::Instance->SetPosition(Vector3::Slerp(view.GetPosition(), goal.GetPosition(), blend) -
                                      baseLocalPosition);
    view.SetRotation(Quaternion::Slerp(view.GetRotation(), goal.GetRotation(), blend));
}
