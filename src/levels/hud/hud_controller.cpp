/*
 * Drives the HUD through a level: it opens with play, slows time while no finger is down, handles
 * pausing and ends with the coin panel. Input comes in through the touch overrides, which either
 * hand a press to a button or treat it as steering and end slow motion. Level, pause and outro
 * events do the rest, subscribed anew at each enabling. Two flags steer much of this: interactive,
 * which lets slow motion begin, and endButtonShown, which marks the end panel. CloseHud must come
 * last, since it disables the component and with it the subscriptions.
 */
#include "levels/hud/hud_controller.h"

#include "effects/animation/blink_components.h"
#include "effects/audio/sound_bank.h"
#include "effects/meshes/quad_mesh.h"
#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/hud/pause_screen.h"
#include "levels/hud/touch_area.h"
#include "levels/level_manager.h"
#include "online/social/social_hub.h"
#include "platform/animation/animation.h"
#include "platform/text/text_mesh.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "tween/transitions/color_fade.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(HudController);

namespace {

/// How long the end button shows half the coins before it doubles them.
constexpr float coinBonusDelay = 0.7f;

}  // namespace

void HealthSegment::Describe(Schema& schema) {
    schema.Field("renderer", renderer).Required();
    schema.Field("fullColour", fullColour);
    schema.Field("emptyColour", emptyColour);
    schema.Field("blink", blink).Required();
}

void HudController::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("endButton", endButton).Required();
    schema.Field("pauseButton", pauseButton).Required();
    schema.Field("coinText", coinText).Required();
    schema.Field("coinBadge", coinBadge).Required();
    // The titles, captions, quit sound and touch area are not Required, so the methods below test
    // each for null before using it.
    schema.Field("wonTitle", wonTitle);
    schema.Field("lostTitle", lostTitle);
    schema.Field("coinCaption", coinCaption);
    schema.Field("coinBonusCaption", coinBonusCaption);
    schema.Field("quitSound", quitSound);
    schema.Field("levelOnlyObject", levelOnlyObject).Required();
    schema.Field("otherModeObject", otherModeObject).Required();
    schema.Field("modeOneObject", modeOneObject).Required();
    schema.Field("touchArea", touchArea);
    schema.Field("touchAreaEnabled", touchAreaEnabled);

    schema.Field("buttonGroups", buttonGroups).Required();
    schema.Field("groupEdgeMargin", groupEdgeMargin);
    schema.Field("layoutEdges", layoutEdges);
    schema.Field("buttonANormal", buttonANormal);
    schema.Field("buttonAActive", buttonAActive);
    schema.Field("buttonBColour", buttonBColour);
    schema.Field("buttonCNormal", buttonCNormal);
    schema.Field("buttonCActive", buttonCActive);
    schema.Field("backgroundNormal", backgroundNormal);
    schema.Field("backgroundActive", backgroundActive);
    schema.Field("stockAEmpty", stockAEmpty).Required();
    schema.Field("stockAFull", stockAFull).Required();
    schema.Field("stockBEmpty", stockBEmpty).Required();
    schema.Field("stockBFull", stockBFull).Required();
    schema.Field("stockCEmpty", stockCEmpty).Required();
    schema.Field("stockCFull", stockCFull).Required();

    schema.Field("slowMotionFade", slowMotionFade).Required();
    schema.Field("slowMotionVolume", slowMotionVolume);
    schema.Field("lockSecondsAB", lockSecondsAB);
    schema.Field("lockSecondsC", lockSecondsC);

    schema.Field("healthSegments", healthSegments);
    schema.Field("healthFade", healthFade).Required();
    schema.Field("starText", starText).Required();
    schema.Field("chainText", chainText).Required();
    schema.Field("chainBar", chainBar).Required();
    schema.Field("chainBarSpeed", chainBarSpeed);
    schema.Field("chainBarAnimation", chainBarAnimation).Required();
    schema.Field("timerBar", timerBar).Required();
    schema.Field("timerText", timerText).Required();
    schema.Method("PressPause", &HudController::PressPause);
    schema.Method("RestartChainBar", &HudController::RestartChainBar);
}

void HudController::FindButtonParts() {
    for (PowerUpButtonGroup& group : buttonGroups) group.FindParts();
}

void HudController::Awake() {
    ScreenBase::Awake();
    FindButtonParts();
    // Filling a bar overwrites its size.x, so the full widths must be read before Start empties
    // the chain bar. Otherwise every later fill would be a fraction of nothing.
    chainBarWidth = chainBar->size.x;
    timerBarWidth = timerBar->size.x;
    healthHideDelay = healthFade->GetHideDelay();
}

void HudController::OnEnable() {
    ScreenBase::OnEnable();
    for (const PowerUpButtonGroup& group : buttonGroups) group.buttonB->SetColours(buttonBColour, backgroundNormal);
    SetButtonAActive(false);
    SetButtonCActive(false);
    SubscribeToLevel();
    SubscribeToPowerUps();
    SubscribeToIndicators();
    CatchUpWithShip();
}

void HudController::SubscribeToLevel() {
    LevelManager::OnLevelStarted.AddWhileEnabled(this, &HudController::Open);
    // This event opens the end panel with the lost title and dark gun segments, while
    // OnResultsSaved opens it with the won title.
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &HudController::ShowEndButtonEmpty);
    LevelManager::OnResultsSaved.AddWhileEnabled(this, &HudController::ShowEndButton);
    LevelManager::OnLevelEnding.AddWhileEnabled(this, &HudController::OnLevelEnding);
    PlayerShipBase::OnControlStarted.AddWhileEnabled(this, &HudController::OnControlStarted);
    PauseScreen::OnContinue.AddWhileEnabled(this, &HudController::OnPauseClosed);
    PauseScreen::OnLeaveCovered.AddWhileEnabled(this, &HudController::CloseHud);
    LevelOutroFlow::OnOutroCovering.AddWhileEnabled(this, &HudController::CloseHud);
    // A level may not be left while the item it awards is on its way to the middle of the screen.
    ItemStore::OnAwardStarted.AddWhileEnabled(this, &HudController::DisableEndButton);
    ItemStore::OnSignalB.AddWhileEnabled(this, &HudController::EnableEndButton);
    endButton->onShownNotify.AddWhileEnabled(this, &HudController::OnEndButtonShown);
    slowMotionFade->OnShown.AddWhileEnabled(this, &HudController::OnSlowMotionShown);
    slowMotionFade->OnHidden.AddWhileEnabled(this, &HudController::OnSlowMotionHidden);
}

void HudController::OnDisable() {
    ScreenBase::OnDisable();
    PlayerShipBase::OnHealthChanged.Remove(this, &HudController::OnHealthChanged);
    // The time scale and the volume outlast the scene.
    if (slowMotionFade && slowMotionFade->GetProgress() > 0) OnSlowMotionHidden();
}

void HudController::Start() {
    SetChainBarFill(0);
    otherModeObject->SetActive(false);
    modeOneObject->SetActive(false);
    // Level 0 is the prologue.
    levelOnlyObject->SetActive(GameState::GetLevel() != 0);
    healthFade->HideImmediate();
    slowMotionFade->HideImmediate();
    for (const Ref<TouchControlBase>& control : controls) control->ShowImmediate(false);
    for (const PowerUpButtonGroup& group : buttonGroups) group.healthPanel->HideImmediate();
    // OnEnable may already have caught up with the ship, but the lines above have since hidden the
    // mode object and the controls, so it is done again.
    CatchUpWithShip();
}

void HudController::Update() {
    EaseChainBar();
    UpdateSlowMotion();
    CheckShortcutKey();
}

void HudController::OnControlStarted() {
    ShowPauseButton(true);
    modeOneObject->SetActive(GameState::IsMode1());
    otherModeObject->SetActive(!GameState::IsMode1());
}

void HudController::CatchUpWithShip() {
    // A stage's opening switches the screens off as play begins, and the ship takes control and opens fire while
    // they are away. Without this its power-ups would never be offered.
    if (endButtonShown || !CanBeginTimeSlowdown()) return;
    // The event that reported this change was missed while the HUD was off, so the present state
    // is copied from the ship.
    firingEnabled = PlayerShipBase::mainShip->IsFiringEnabled();
    OnControlStarted();
}

// Routes a press by the control's name. Pause and end work without a ship, while the power-ups are
// ignored when there is none. Beam and shield first have the ship take its first touch, which the
// blast does not need.
void HudController::OnClick(TouchControlBase& control, int touchId, Ref<Camera>) {
    const std::string& name = control.GetName();
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (name == HudButtonNames::pause) return PressPause();
    if (name == HudButtonNames::end) return QuitLevel();
    if (!ship) return;
    if (name == HudButtonNames::blast) return TriggerPowerUpB(touchId, ship);
    if (name != HudButtonNames::beam && name != HudButtonNames::shield) return;
    ship->AcquireFirstTouch();
    name == HudButtonNames::beam ? StartPowerUpA(touchId, ship) : StartPowerUpC(touchId, ship);
}

bool HudController::DispatchTouchBegan(int touchId, Camera& camera, Vector3 position) {
    buttonHeld = false;
    // A button took the touch, so it does not count as steering and slow motion is left as it is.
    if (ScreenBase::DispatchTouchBegan(touchId, camera, position)) return true;
    if (touchAreaEnabled) {
        ActivateTouchArea(touchId);
        // A touch that the HUD takes never reaches the ship as a new touch, and the stick only shows the finger.
        if (const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip) ship->AcquireFirstTouch();
    }
    EndTimeSlowdown(false, false);
    // With the touch area off the touch is reported as not taken, although it has still ended slow
    // motion.
    return touchAreaEnabled;
}

bool HudController::OnTouchEnded(int touchId, Camera& camera, Vector3 position) {
    const bool isTaken = ScreenBase::OnTouchEnded(touchId, camera, position);
    // Slow motion begins only when the last finger lifts. With two fingers down, raising one
    // leaves a count of 1 and time runs on. Steering by axis needs no finger, so it is left out.
    if (InputLayer::CountHeldTouches() == 0 && CanBeginTimeSlowdown() && !IsAxisSteered()) {
        // Drops a start that is still scheduled, so that it does not come a second time after this
        // one.
        CancelInvoke(&HudController::BeginTimeSlowdown);
        BeginTimeSlowdown();
    }
    return isTaken;
}

void HudController::ActivateTouchArea(int pointer) {
    if (touchArea) touchArea->Activate(pointer);
}

void HudController::PressPause() {
    // Neither a power-up's lock nor the ship's state may keep the game running behind the pause screen.
    StopCoroutine(&HudController::LockRoutine);
    // Set before BeginTimeSlowdown, which would otherwise be refused during a lock.
    // SetInteractive(false) follows only once the slowdown has begun.
    interactive = true;
    BeginTimeSlowdown();
    ShowPauseButton(false);
    SetInteractive(false);
    OnPausePressed.Raise();
    // The same fade that normally eases time down to 0.1 now eases it to a full stop.
    slowMotionTimeScale = 0;
    ScreenManager::GetInstance().ShowScreen(ScreenNames::pause);
}

// Puts the slow scale of 0.1 back in place of 0, so play resumes in slow motion until a finger
// steers. Full speed returns at once if the player steers by axis or slow motion may not run.
void HudController::OnPauseClosed() {
    slowMotionTimeScale = slowTimeScale;
    SetInteractive(true);
    ShowPauseButton(true);
    if (IsAxisSteered() || !interactive || !CanBeginTimeSlowdown()) EndTimeSlowdown(false, false);
}

void HudController::OnApplicationPause(bool paused) {
    // The quit pauses first, so a run closed at its end panel keeps its score too.
    if (paused) PostEventScore();
    // Pauses only when a single screen is on the stack, so the pause screen is not opened over
    // another one or a second time.
    if (paused && IsEnabled() && CanBeginTimeSlowdown() && ScreenManager::GetInstance().GetStackCount() == 1) {
        PressPause();
    }
}

// One action with two meanings: it pauses during play and leaves the level at the end panel. While
// an award has the end button disabled, it does nothing there.
void HudController::PauseOrQuit() {
    if (CanBeginTimeSlowdown()) return PressPause();
    if (endButton->IsVisibleInHierarchy() && endButton->IsInteractable()) QuitLevel();
}

void HudController::OnLevelEnding() {
    // Play can still reach its end while a pause is easing it to a stop.
    if (slowMotionTimeScale > 0) EndTimeSlowdown(false, false);
    SetInteractive(false);
}

void HudController::ShowEndButton() { OpenEndPanel(true); }

void HudController::ShowEndButtonEmpty() {
    OpenEndPanel(false);
    ShowHealthSegments(0);
}

// Shared by both outcomes. Coroutines are stopped first, which also ends a running power-up lock,
// and then time returns to normal speed.
void HudController::OpenEndPanel(bool won) {
    if (wonTitle) wonTitle->SetActive(won);
    if (lostTitle) lostTitle->SetActive(!won);
    if (coinCaption) coinCaption->SetActive(true);
    StopAllCoroutines();
    EndTimeSlowdown(false, false);
    endButton->SetVisible(true);
    // Whole-number division rounds down: 25 coins show as 12 here, and ShowFullCoins later puts up
    // the 25.
    coinText->SetText(std::to_string(LevelManager::Instance->GetCoinValueCollected() / 2));
    // The exchange clears the flag even when there is no touch area, so later touches are no
    // longer claimed for steering.
    if (std::exchange(touchAreaEnabled, false) && touchArea) touchArea->Deactivate();
    ScreenCurtain& curtain = ScreenCurtain::GetInstance();
    curtain.SetDuration(curtain.GetDuration());
    // Only a score that is not yet due becomes due, so opening the panel again after posting does
    // not send it twice.
    if (GameState::IsMode2() && eventScore == EventScore::NotDue) eventScore = EventScore::Due;
}

void HudController::OnEndButtonShown() {
    healthFade->HideImmediate();
    otherModeObject->SetActive(false);
    pauseButton->ShowImmediate(false);
    SetInteractive(false);
    // From here on CatchUpWithShip does nothing, so switching the HUD off and on cannot bring the
    // pause button back over the end panel.
    endButtonShown = true;
    Invoke(&HudController::ShowCoinBonus, coinBonusDelay);
}

// The plain caption gives way only if there is a bonus caption to replace it. The badge and the
// full count appear either way.
void HudController::ShowCoinBonus() {
    if (coinBonusCaption) {
        if (coinCaption) coinCaption->SetActive(false);
        coinBonusCaption->SetActive(true);
    }
    ShowCoinBadge();
    ShowFullCoins();
}

void HudController::ShowFullCoins() {
    coinText->SetText(std::to_string(LevelManager::Instance->GetCoinValueCollected()));
}

void HudController::QuitLevel() {
    // SceneStartScreen listens to this and opens over the level.
    OnLevelQuit.Raise();
    // Keeps a second tap from leaving the level twice.
    DisableEndButton();
    if (quitSound) SoundBank::GetInstance().PlayClip(quitSound);
    PostEventScore();
    if (endButtonShown) endButton->SetVisible(false);
}

void HudController::PostEventScore() {
    if (eventScore != EventScore::Due) return;
    // Marked before the call. If the game is paused at the end panel and the button is tapped
    // afterwards, the second call finds Posted and returns.
    eventScore = EventScore::Posted;
    SocialHub::PostEventScore(LevelManager::Instance->GetScore());
}

// Slow motion is ended and its fade finished while the component is still enabled, because Update,
// which drives the time scale, stops with it.
void HudController::CloseHud() {
    EndTimeSlowdown(false, false);
    slowMotionFade->FinishFade();
    StopAllCoroutines();
    interactive = false;
    SetEnabled(false);
    Close();
}
