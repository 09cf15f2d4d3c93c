/*
 * Runs the opening as a chain of states whose handlers each start a timed Step to the next: by
 * default 2 seconds of covering, up to 15 of the panel, 2 of covering, then the level. SetState
 * guards the chain, and a touch takes the same way as the timer, only sooner. Cover blocks input
 * and suspends damage to the ship, and Finish undoes both, so the flow has to reach Done before
 * the level can be played.
 */
#include "levels/flow/level_intro_flow.h"

#include "effects/camera/camera_shake.h"
#include "effects/music/event_music_player.h"
#include "foundation/input_layer.h"
#include "foundation/utilities/activate_all.h"
#include "levels/flow/cinematic.h"
#include "platform/graphics/screen.h"
#include "ship/player_ship_base.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(LevelIntroFlow);

namespace {

void SetScreensActive(bool active) {
    if (ScreenManager::Exists()) ScreenManager::GetInstance().GetGameObject().SetActive(active);
}

}  // namespace

void LevelIntroFlow::Describe(Schema& schema) {
    schema.Field("introPanel", introPanel);
    schema.Field("startMarker", startMarker);
    schema.Field("hiddenDuringIntro", hiddenDuringIntro);
    schema.Field("shownAtEnd", shownAtEnd);
    schema.Field("stepSeconds", stepSeconds);
    schema.Field("touchWaitSeconds", touchWaitSeconds);
    schema.Field("cameraBackOffset", cameraBackOffset);
    schema.Field("flashDelayRange", flashDelayRange);
}

void LevelIntroFlow::Awake() { SetActiveIfPresent(startMarker, false); }

void LevelIntroFlow::SetState(State next) {
    // Touch and timer may both ask for PlacingCamera; the first wins and the second is ignored
    // here.
    if (next <= state) return;
    state = next;
    // This must come before the switch, because the handlers start the next Step and would have it
    // cancelled. When Step itself made the call, it has nothing left to do afterwards.
    StopCoroutine(&LevelIntroFlow::Step);
    switch (next) {
        case State::Covering: return Cover();
        case State::WaitingForTouch: return ShowIntroPanel();
        case State::PlacingCamera: return PlaceCamera();
        case State::Done: return Finish();
        case State::NotStarted: return;
    }
}

Routine LevelIntroFlow::Step(float seconds, State next) {
    co_await WaitForSeconds{seconds};
    SetState(next);
}

void LevelIntroFlow::Cover() {
    ScreenCurtain::GetInstance().SetKeepInputBlocked(true);
    InputLayer::SetTouchEnabled(false);
    Cinematic::FadeOut(stepSeconds);
    SetScreensActive(false);
    if (PlayerShipBase::mainShip) PlayerShipBase::mainShip->SuspendDamage();
    StartCoroutine(&LevelIntroFlow::Step, stepSeconds, State::WaitingForTouch);
}

void LevelIntroFlow::ShowIntroPanel() {
    // The curtain has had its time to close, so the level is swapped for the panel before it opens
    // again.
    Cinematic::SetLevelShown(false);
    ScreenCurtain::GetInstance().Show(false);
    SetActiveIfPresent(introPanel, true);
    SetActiveIfPresent(hiddenDuringIntro, false);
    InputLayer::OnEvent19.AddWhileEnabled(this, &LevelIntroFlow::OnIntroTouch);
    StartCoroutine(&LevelIntroFlow::Step, touchWaitSeconds, State::PlacingCamera);
}

void LevelIntroFlow::OnIntroTouch() {
    // The handler stays registered while the component is enabled, so touches during later states
    // arrive here too and must not stop the sounds again.
    if (state != State::WaitingForTouch) return;
    SetState(State::PlacingCamera);
    // The fade lasts as long as the covering just begun. When the timer ends the panel instead,
    // this fade is not requested.
    Cinematic::StopSounds(introPanel, stepSeconds);
}

void LevelIntroFlow::PlaceCamera() {
    if (startMarker) {
        GameCamera& camera = *GameCamera::Instance;
        // Only z changes: a marker at z 100 with the default offset of 15 puts the camera at z 85.
        camera.SetPosition(camera.GetPosition().WithZ(startMarker->GetTransform().GetPosition().z - cameraBackOffset));
    }
    ScreenCurtain::GetInstance().Show(true);
    StartCoroutine(&LevelIntroFlow::Step, stepSeconds, State::Done);
}

void LevelIntroFlow::Finish() {
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    // The level returns and damage resumes before the curtain is told to open.
    Cinematic::SetLevelShown(true);
    SetScreensActive(true);
    if (CameraShake::Exists()) CameraShake::GetInstance().StartRandomFlashes(flashDelayRange.x, flashDelayRange.y);
    if (PlayerShipBase::mainShip) PlayerShipBase::mainShip->ResumeDamage();
    ScreenCurtain::GetInstance().SetKeepInputBlocked(false);
    ScreenCurtain::GetInstance().Show(false);
    SetActiveIfPresent(introPanel, false);
    SetActiveIfPresent(startMarker, true);
    if (EventMusicPlayer::Exists()) EventMusicPlayer::GetInstance().StartLevelMusic();
    InputLayer::SetTouchEnabled(true);
    SetActiveIfPresent(shownAtEnd, true);
    // Disabling also ends the touch subscription made with AddWhileEnabled.
    SetEnabled(false);
}
