/*
 * Turns finger releases and navigation commands into half turns of a card. One requested turn runs
 * at a time; a request made meanwhile waits until the tween's completion callback starts it.
 * Separately, Update measures how far the card really rotated since the last frame, and from that
 * drives the streaks and the visibility of the front.
 */
#include "ui/cards/spin_streak_effect.h"

#include "foundation/input_layer.h"
#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/physics/collider.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "tween/tween_config.h"
#include "tween/tween_updater.h"
#include "ui/cards/mission_slot_display.h"
#include "ui/navigation/focus_node.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(SpinStreakEffect);

namespace {

constexpr float halfTurn = 180;
/// Aiming just beside the starting pose decides which way round the card comes back.
constexpr float returnAngle = 0.1f;
// Lying above fullStreakSpin, the cap lets the streaks keep their full effect while the spin
// decays from 120 to 100.
constexpr float maxSpin = 120;
constexpr float fullStreakSpin = 100;
// The damped spin only creeps towards zero, so a threshold is needed to switch the streaks off.
constexpr float minStreakSpin = 1;

}  // namespace

void SpinStreakEffect::Describe(Schema& schema) {
    schema.Field("flipCollider", flipCollider).Required();
    schema.Field("flipDuration", flipDuration);
    schema.Field("flipTransform", flipTransform).Required();
    schema.Field("flipEase", flipEase);
    schema.Field("inputCamera", inputCamera);
    schema.Field("frontFace", frontFace);
    schema.Field("frontDetail", frontDetail);
    schema.Field("linkedDisplay", linkedDisplay);
    schema.Field("maxSwipeTime", maxSwipeTime);
    schema.Field("minSwipeDistance", minSwipeDistance);
    schema.Field("streakRenderers", streakRenderers);
    schema.Field("streakOffsetScale", streakOffsetScale);
    schema.Field("streakSmoothTime", streakSmoothTime);
    schema.Field("inputLocked", inputLocked);
    schema.Method("RefreshLinkedDisplay", &SpinStreakEffect::RefreshLinkedDisplay);
}

void SpinStreakEffect::Awake() {
    for (const Ref<Renderer>& streak : streakRenderers) streak->SetEnabled(false);
    // Without this the first Update would count the starting pose as a turn.
    lastRotation = flipTransform->GetLocalRotation();
}

void SpinStreakEffect::Start() {
    RewardRevealScreen::OnClaimed.Add(this, &SpinStreakEffect::OnLeave);
    HudController::OnLevelQuit.Add(this, &SpinStreakEffect::OnLeave);
}

void SpinStreakEffect::OnEnable() {
    // If disabling cut off a turn before its callback, a flipping flag left set would make later
    // requests queue and never start.
    flipping = flipQueued = false;
    swipe.Drop();
    AddInputHandlers();
    OnEnabled.Raise();
}

void SpinStreakEffect::AddInputHandlers() {
    // Removing first means that a second call leaves one registration of each handler, and that a
    // locked card ends up with none.
    RemoveInputHandlers();
    if (inputLocked) return;
    InputLayer::OnPointerDownAny.AddWhileEnabled(this, &SpinStreakEffect::OnPointerDown);
    InputLayer::OnPointerUp.AddWhileEnabled(this, &SpinStreakEffect::OnPointerUp);
    InputLayer::OnEvent17.AddWhileEnabled(this, &SpinStreakEffect::OnKey);
}

void SpinStreakEffect::RemoveInputHandlers() {
    InputLayer::OnPointerDownAny.RemoveAll(this);
    InputLayer::OnPointerUp.RemoveAll(this);
    InputLayer::OnEvent17.RemoveAll(this);
}

void SpinStreakEffect::OnLeave() {
    RemoveInputHandlers();
    RewardRevealScreen::OnClaimed.RemoveAll(this);
    HudController::OnLevelQuit.RemoveAll(this);
}

void SpinStreakEffect::RefreshLinkedDisplay() {
    if (linkedDisplay) linkedDisplay->UpdateSlots();
}

Camera& SpinStreakEffect::GetCamera() const {
    return inputCamera ? *inputCamera : *ScreenManager::GetInstance().uiCamera;
}

void SpinStreakEffect::OnPointerDown(int pointer) {
    const Vector3 position = InputLayer::GetPointerPosition(pointer);
    // The first finger keeps the card until it lifts. It must go down on the collider but may be
    // lifted anywhere.
    if (swipe.IsTracking() || !flipCollider->Raycast(GetCamera().ScreenPointToRay(position))) return;
    swipe.Begin(pointer, position);
}

void SpinStreakEffect::OnPointerUp(int pointer) {
    // The outer optional is filled for a tap as well, so both a tap and a swipe turn the card. The
    // inner one carries the direction, if there is one.
    if (const auto ended = swipe.End(pointer, minSwipeDistance, maxSwipeTime)) RequestFlip(*ended);
}

void SpinStreakEffect::OnKey(int command) {
    if (command == NavigationCommands::right) RequestFlip(1);
    if (command == NavigationCommands::left) RequestFlip(-1);
}

void SpinStreakEffect::RequestFlip(std::optional<float> direction) {
    // A direction given during a turn is kept apart from the one in use. Several requests in that
    // time leave a single queued turn with the latest direction given.
    if (direction) (flipping ? queuedDirection : flipDirection) = *direction;
    flipQueued = flipping;
    if (!flipping) StartFlip();
}

void SpinStreakEffect::StartFlip() {
    // Flip reads showingFront to choose its end pose, so it must run before the flag changes.
    Flip();
    flipping = true;
    showingFront = !showingFront;
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->Play();
}

// Calls from outside also end in OnFlipFinished and raise OnFlipped, but leave showingFront as it
// was.
void SpinStreakEffect::Flip() {
    const float sign = Mathf::Sign(flipDirection);
    for (const Ref<Renderer>& streak : streakRenderers) {
        const Vector3 scale = streak->GetTransform().GetLocalScale();
        // Taking the absolute value first keeps repeated turns from undoing the mirroring: a width
        // of -2 with a positive sign becomes 2.
        streak->GetTransform().SetLocalScale({sign * std::abs(scale.x), scale.y, scale.z});
    }
    // The turn back ends 0.1 degrees off, so the next one starts again from the exact pose.
    if (showingFront) flipTransform->SetLocalEulerAngles({0, halfTurn, 0});
    // From a roll of 180, a target of 0.1 lies 179.9 degrees away in one direction and -0.1
    // equally far in the other, so the sign picks the way round.
    const Quaternion end = Quaternion::Euler({0, halfTurn, sign * (showingFront ? halfTurn : returnAngle)});
    TweenUpdater::To(
        *flipTransform, flipDuration,
        TweenConfig().LocalRotation(end).SetEaseType(flipEase).OnComplete(this, &SpinStreakEffect::OnFlipFinished));
}

void SpinStreakEffect::OnFlipFinished() {
    // Cleared before the queued request, which would otherwise queue itself again instead of
    // starting.
    flipping = false;
    OnFlipped.Raise();
    if (flipQueued) RequestFlip(queuedDirection);
}

void SpinStreakEffect::Update() {
    UpdateStreaks();
    if (frontFace && frontDetail) UpdateFront();
}

void SpinStreakEffect::UpdateStreaks() {
    const Quaternion rotation = flipTransform->GetLocalRotation();
    // Adds this frame's angle to what is left of earlier ones, and stores the new rotation for the
    // next frame.
    spin = std::min(spin + Quaternion::Angle(std::exchange(lastRotation, rotation), rotation), maxSpin);
    // With the default scale of 0.6, a spin of 0 gives an offset of 0.6, 50 gives 0.3, and 100 or
    // more gives 0.
    const float offset = (1 - Mathf::Clamp01(spin / fullStreakSpin)) * streakOffsetScale;
    spin = Mathf::SmoothDamp(spin, 0, spinVelocity, streakSmoothTime);
    for (const Ref<Renderer>& streak : streakRenderers) {
        streak->GetMaterial()->SetMainTextureOffset({offset, 0});
        streak->SetEnabled(std::abs(spin) >= minStreakSpin);
    }
}

void SpinStreakEffect::UpdateFront() {
    // A front seen exactly edge-on, with a dot product of 0, still counts as facing.
    const bool isFacing =
        Vector3::Dot(frontFace->GetTransform().GetForward(), GetCamera().GetTransform().GetForward()) >= 0;
    frontFace->SetEnabled(isFacing);
    frontDetail->SetEnabled(isFacing);
}
