/*
 * Runs the title from its first frame to the request for the next scene. After a short grace it
 * either moves on at once or waits for a running sign-in to succeed or fail, while Update shows a
 * hint and later lets a tap end the wait. All of these ways meet in Continue, which starts the
 * fade-out, and the end of the fade starts the load. The flag firstRun, read in Awake, decides
 * what is prepared for that load.
 */
#include "levels/flow/title_sign_in_flow.h"

#include "foundation/display/screen_resolution_manager.h"
#include "foundation/game_state.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/social/social_hub.h"
#include "online/sync/cloud_sync_controller.h"
#include "platform/input/input.h"
#include "progression/player_progress.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(TitleSignInFlow);

namespace {

/// Gives a sign-in that is about to begin the time to do so.
constexpr float signInGrace = 0.1f;
constexpr int framesBeforeFade = 3;

}  // namespace

void TitleSignInFlow::Describe(Schema& schema) {
    schema.Field("titleFade", titleFade).Required();
    schema.Field("waitHint", waitHint).Required();
    schema.Field("tapPrompt", tapPrompt).Required();
    schema.Field("hintDelay", hintDelay);
    schema.Field("promptDelay", promptDelay);
}

void TitleSignInFlow::Awake() {
    firstRun = !PlayerProgress::GetStartedFlag();
    PrefsStore::SetInt(PrefKeys::showMap, firstRun ? 0 : 1);
}

void TitleSignInFlow::Start() {
    ScreenCurtain::GetInstance().ShowImmediate(false);
    // Cloud sync is switched on only for a returning player with no stored choice. A new player,
    // or one who has already chosen, is left alone.
    if (!firstRun && !PrefsStore::HasKey(PrefKeys::cloudChoiceMade)) CloudSyncController::GetInstance().Enable();
    StartCoroutine(WaitForSignIn());
}

Routine TitleSignInFlow::WaitForSignIn() {
    co_await WaitForSeconds{signInGrace};
    if (SocialHub::Exists() && SocialHub::GetInstance().IsAuthenticating()) {
        // Failure and success both just end the wait, as the game goes on without an account too.
        SocialHub::OnSignInFailed.Add(this, &TitleSignInFlow::Continue);
        SocialHub::OnSignedIn.Add(this, &TitleSignInFlow::Continue);
    } else {
        Continue();
    }
}

void TitleSignInFlow::Update() {
    if (isFinishing) return;
    if (timer > hintDelay && !std::exchange(hintShown, true)) waitHint->Show(true);
    // The timer stops growing here. With the defaults the hint comes after 5 seconds, and after 25
    // it gives way to the tap prompt.
    if (timer < promptDelay) {
        timer += Time::GetDeltaTime();
        return;
    }
    if (!std::exchange(promptShown, true)) {
        waitHint->Show(false);
        tapPrompt->Show(true);
    }
    if (Input::GetMouseButtonUp(0)) Continue();
}

void TitleSignInFlow::Continue() {
    // A sign-in result can still arrive after a tap, so later calls must not start a second fade.
    if (std::exchange(isFinishing, true)) return;
    tapPrompt->Show(false);
    waitHint->Show(false);
    StartCoroutine(FinishTitle());
}

Routine TitleSignInFlow::FinishTitle() {
    for (int frame = 0; frame < framesBeforeFade; ++frame) co_await WaitForEndOfFrame{};
    // Subscribed before the fade starts, so its end cannot be missed.
    titleFade->OnHidden.Add(this, &TitleSignInFlow::OnFadeFinished);
    titleFade->Show(false);
    if (firstRun) {
        GameState::SetStoredIndex(GameState::prologueShipIndex);
        GameState::SetLevel(0);
    } else {
        // Only the prologue's end gives the player their own ship back. A returning player who still has the
        // prototype selected, as a prologue quit at its start leaves it, would wait in every stage for a cue that
        // only the prologue's script gives.
        if (GameState::GetStoredIndex() == GameState::prologueShipIndex) {
            GameState::SetStoredIndex(GameState::playerShipIndex);
        }
        ScreenCurtain::GetInstance().Show(true);
    }
}

void TitleSignInFlow::OnFadeFinished() {
    titleFade->OnHidden.RemoveAll(this);
    StartCoroutine(LoadMenu());
}

Routine TitleSignInFlow::LoadMenu() {
    if (ScreenResolutionManager::ReturnsOne()) ScreenResolutionManager::SetReduced(true);
    co_await WaitForEndOfFrame{};
    SceneLoader::GetInstance().RequestLoad();
}
