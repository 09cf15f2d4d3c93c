/*
 * Turns a card over on a swipe or a left or right command, with streaks that show while it spins.
 * Input ends up in RequestFlip, which starts a tween at once or leaves one request for
 * OnFlipFinished to start. StartFlip clears flipReady until the tween ends, and showingFront picks
 * the pose the next flip aims at. Update reads the real rotation in each frame, so the streaks and
 * the front face follow the tween without being told of it.
 */
#include "effects/cards/flip_card.h"

#include "foundation/input_layer.h"
#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "tween/tween_config.h"
#include "tween/tween_updater.h"
#include "ui/navigation/focus_node.h"

VELTRANE_COMPONENT(FlipCard);

namespace {

constexpr float halfTurn = 180;
/// Aiming just beside the starting pose decides which way round the card comes back.
constexpr float returnAngle = 0.1f;
// Spin above 100 no longer changes the streaks' offset; the extra 20 only makes them stay at full
// a little longer.
constexpr float maxSpin = 120;
constexpr float fullStreakSpin = 100;
constexpr float minStreakSpin = 1;

}  // namespace

void FlipCard::Describe(Schema& schema) {
    schema.Field("flipCollider", flipCollider).Required();
    schema.Field("flipDuration", flipDuration);
    schema.Field("flipTransform", flipTransform).Required();
    schema.Field("inputCamera", inputCamera).Required();
    schema.Field("frontDetail", frontDetail);
    schema.Field("frontFace", frontFace);
    schema.Field("flipEase", flipEase);
    schema.Field("maxSwipeTime", maxSwipeTime);
    schema.Field("minSwipeDistance", minSwipeDistance);
    schema.Field("streakRenderers", streakRenderers);
    schema.Field("streakOffsetScale", streakOffsetScale);
    schema.Field("streakSmoothTime", streakSmoothTime);
}

void FlipCard::Awake() {
    for (const Ref<Renderer>& streak : streakRenderers) {
        // Each streak slides a texture of its own.
        streak->GetMaterial();
        streak->SetEnabled(false);
    }
    // Taking the present pose as the last one keeps the first update from seeing a turn that never
    // happened.
    lastRotation = flipTransform->GetLocalRotation();
}

void FlipCard::Start() { HudController::OnLevelQuit.Add(this, &FlipCard::LockInput); }

void FlipCard::OnEnable() { ResetInput(); }

void FlipCard::ResetInput() {
    flipQueued = false;
    flipReady = true;
    // Removing first keeps a repeated reset from adding the same handlers twice.
    RemoveInputHandlers();
    AddInputHandlers();
}

void FlipCard::AddInputHandlers() {
    // The lock outlasts disabling: a card enabled again after the level was quit gets no handlers.
    if (inputLocked) return;
    InputLayer::OnPointerDown.Add(this, &FlipCard::OnPointerDown);
    InputLayer::OnPointerUp.Add(this, &FlipCard::OnPointerUp);
    InputLayer::OnEvent17.Add(this, &FlipCard::OnKey);
}

void FlipCard::RemoveInputHandlers() {
    InputLayer::OnPointerDown.Remove(this, &FlipCard::OnPointerDown);
    InputLayer::OnPointerUp.Remove(this, &FlipCard::OnPointerUp);
    InputLayer::OnEvent17.Remove(this, &FlipCard::OnKey);
}

void FlipCard::LockInput() {
    inputLocked = true;
    RemoveInputHandlers();
}

void FlipCard::OnPointerDown(int pointer) {
    const Vector3 position = InputLayer::GetPointerPosition(pointer);
    // A second pointer is ignored while one is tracked, and a press counts only if its ray hits
    // the card.
    if (swipe.IsTracking() || !flipCollider->Raycast(inputCamera->ScreenPointToRay(position))) return;
    swipe.Begin(pointer, position);
}

void FlipCard::OnPointerUp(int pointer) {
    if (const auto ended = swipe.End(pointer, minSwipeDistance, maxSwipeTime)) RequestFlip(*ended);
}

void FlipCard::OnKey(int command) {
    if (command == NavigationCommands::right) RequestFlip(1);
    if (command == NavigationCommands::left) RequestFlip(-1);
}

void FlipCard::RequestFlip(std::optional<float> direction) {
    if (flipReady) {
        if (direction) flipDirection = *direction;
        return StartFlip();
    }
    // There is room for one waiting request. Three swipes during a flip lead to one more flip, in
    // the last direction given.
    if (direction) queuedDirection = *direction;
    flipQueued = true;
}

void FlipCard::StartFlip() {
    // Flip reads showingFront to choose its target, so it must run before the value is switched.
    Flip();
    flipReady = false;
    showingFront = !showingFront;
    flipQueued = false;
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->Play();
}

void FlipCard::Flip() {
    const float sign = flipDirection >= 0 ? 1.0f : -1.0f;
    for (const Ref<Renderer>& streak : streakRenderers) {
        const Vector3 scale = streak->GetTransform().GetLocalScale();
        // Taking the absolute value first sets the mirroring outright: an x scale of -2 becomes 2
        // for a flip to the right, whatever the last flip was.
        streak->GetTransform().SetLocalScale({sign * std::abs(scale.x), scale.y, scale.z});
    }
    // A return flip ends 0.1 degrees off, so the pose is set exactly before the next turn from the
    // front.
    if (showingFront) flipTransform->SetLocalEulerAngles({0, halfTurn, 0});
    // From the front the z angle ends at 180 or -180, and on the way back at 0.1 or -0.1, with the
    // sign taken from the direction.
    const Quaternion end = Quaternion::Euler({0, halfTurn, sign * (showingFront ? halfTurn : returnAngle)});
    TweenUpdater::To(
        *flipTransform, flipDuration,
        TweenConfig().LocalRotation(end).SetEaseType(flipEase).OnComplete(this, &FlipCard::OnFlipFinished));
}

void FlipCard::OnFlipFinished(TweenBase& tween) {
    // This has to precede StartFlip, which clears it again; set afterwards, it would let a new
    // request cut into the queued flip.
    flipReady = true;
    TweenUpdater::RemoveTween(tween);
    if (!flipQueued) return;
    flipDirection = queuedDirection;
    StartFlip();
}

void FlipCard::Update() {
    UpdateStreaks();
    if (frontFace && frontDetail) UpdateFront();
}

void FlipCard::UpdateStreaks() {
    const Quaternion rotation = flipTransform->GetLocalRotation();
    // The exchange hands over the last frame's rotation while storing this one. The angle between
    // them has no sign, so turns either way add to the spin.
    spin = Mathf::Clamp(spin + Quaternion::Angle(std::exchange(lastRotation, rotation), rotation), -maxSpin, maxSpin);
    // A spin of 50 gives half of streakOffsetScale, and 100 or more gives 0.
    const float offset = (1 - Mathf::Clamp01(spin / fullStreakSpin)) * streakOffsetScale;
    for (const Ref<Renderer>& streak : streakRenderers) streak->GetMaterial()->SetMainTextureOffset({offset, 0});
    // The spin dies away here after each frame's turn is added, so the streaks fade out once the
    // card rests.
    spin = Mathf::SmoothDamp(spin, 0, spinVelocity, streakSmoothTime);

    // Damping only creeps towards 0, so anything under one degree counts as still.
    const bool visible = std::abs(spin) >= minStreakSpin;
    if (visible == streaksShown) return;
    streaksShown = visible;
    for (const Ref<Renderer>& streak : streakRenderers) streak->SetEnabled(visible);
}

void FlipCard::UpdateFront() {
    // The face counts as turned to the viewer when its forward axis points the same way as the
    // camera's, or at right angles to it.
    const bool isFacing =
        Vector3::Dot(frontFace->GetTransform().GetForward(), inputCamera->GetTransform().GetForward()) >= 0;
    if (isFacing == frontFace->IsEnabled()) return;
    frontFace->SetEnabled(isFacing);
    frontDetail->SetEnabled(isFacing);
}
