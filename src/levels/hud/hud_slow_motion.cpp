/*
 * Slows time and lowers the volume while the power-ups are on offer, then brings both back.
 * BeginTimeSlowdown and EndTimeSlowdown show and hide slowMotionFade, UpdateSlowMotion turns its
 * progress into time scale and volume, and the shown and hidden handlers set the end values. Lock
 * blocks a new slowdown through the interactive flag for some seconds and then tries to begin one.
 */
#include "effects/animation/blink_components.h"
#include "foundation/input_layer.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/color_fade.h"

namespace {

/// The whoosh plays backwards from this many seconds in.
constexpr float whooshTurn = 1;
/// Lasts for the one frame in which the fade ends.
constexpr float settlingTimeScale = 0.3f;

}  // namespace

bool HudController::IsAxisSteered() { return GameState::GetControlMode() == ControlMode::Axis; }

bool HudController::CanBeginTimeSlowdown() {
    return PlayerShipBase::mainShip && PlayerShipBase::mainShip->IsUnderControl();
}

void HudController::SetInteractive(bool on) {
    // While the level is ending, switching on has no effect, so a lock that runs out then cannot
    // bring the slowdown back.
    interactive = on && !(LevelManager::Instance && LevelManager::Instance->IsLevelEnding());
}

void HudController::BeginTimeSlowdown() {
    if (!interactive || !PlayerShipBase::mainShip) return;
    if (!slowMotionFade->IsVisible()) PlayWhoosh(true);
    ChooseButtonGroup();
    PlaceButtonGroup();
    ShowStocks();
    ShowHealthPercent(PlayerShipBase::mainShip->GetHealthFraction());
    PlayerShipBase::OnHealthChanged.AddUnique(this, &HudController::OnHealthChanged);

    slowMotionFade->Show(true);
    OnSlowMotionChanged.Raise(true);
    ShowPauseButton(true);
    // Keeps the health display up for as long as the slowdown lasts; EndTimeSlowdown restores the
    // normal delay.
    healthFade->SetHideDelay(std::numeric_limits<float>::max());
    healthFade->Show(true);
    Group().healthPanel->Show(true);
    firingEnabled ? OfferPowerUps() : WithdrawPowerUps();
}

void HudController::EndTimeSlowdown(bool keepA, bool keepC) {
    if (slowMotionFade->IsVisible()) PlayWhoosh(false);
    slowMotionFade->Show(false);
    OnSlowMotionChanged.Raise(false);
    ShowPauseButton(false);

    Group().buttonB->SetVisible(false);
    Group().buttonA->SetVisible(keepA);
    Group().buttonC->SetVisible(keepC);
    Group().healthPanel->Show(false);

    healthFade->SetHideDelay(healthHideDelay);
    for (const HealthSegment& segment : healthSegments) segment.blink->Stop();
    healthFade->Show(false);
}

void HudController::PlayWhoosh(bool forwards) {
    const Ref<AudioSource> whoosh = GetComponent<AudioSource>();
    if (!whoosh) return;
    whoosh->SetPitch(std::abs(whoosh->GetPitch()) * (forwards ? 1.0f : -1.0f));
    // A sound cut short at 0.4 seconds simply runs back from there, as its pitch is now negative.
    // Otherwise it starts at whooshTurn.
    if (!forwards && whoosh->IsPlaying() && whoosh->GetTime() < whooshTurn) return;
    whoosh->Play();
    whoosh->SetTime(forwards ? 0 : whooshTurn);
}

void HudController::UpdateSlowMotion() {
    // Buttons A and C can outlast the fade and still need placing; EndTimeSlowdown always hides B.
    const bool hasButtons = Group().buttonA->IsVisibleInHierarchy() || Group().buttonC->IsVisibleInHierarchy();
    if (!slowMotionFade->IsVisible() && !hasButtons) return;
    PlaceButtonGroup();
    const float progress = slowMotionFade->GetProgress();
    Time::SetTimeScale(Mathf::Lerp(1, slowMotionTimeScale, progress));
    AudioListener::SetVolume(Mathf::Lerp(1, slowMotionVolume, progress));
}

void HudController::OnSlowMotionShown() {
    Time::SetTimeScale(settlingTimeScale);
    AudioListener::SetVolume(slowMotionVolume);
}

void HudController::OnSlowMotionHidden() {
    Time::SetTimeScale(1);
    AudioListener::SetVolume(1);
}

void HudController::Lock(float seconds) {
    // Without this, an earlier lock would run out first and end the new one too soon.
    StopCoroutine(&HudController::LockRoutine);
    StartCoroutine(&HudController::LockRoutine, seconds);
}

Routine HudController::LockRoutine(float seconds) {
    SetInteractive(false);
    co_await WaitForSeconds{seconds};
    // Must come first, because BeginTimeSlowdown returns at once unless interactive is set.
    SetInteractive(true);
    if (InputLayer::CountHeldTouches() == 0 && CanBeginTimeSlowdown()) BeginTimeSlowdown();
}
