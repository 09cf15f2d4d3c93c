/*
 * Opens a covering screen when the player quits from the HUD or the outro shows the results, then
 * tells its listeners whether a showcase is waiting and closes the HUD beneath it.
 */
#include "levels/flow/scene_start_screen.h"

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/flow/level_outro_flow.h"
#include "levels/hud/hud_controller.h"
#include "platform/scene/scene_manager.h"
#include "progression/player_progress.h"
#include "tween/transitions/show_hide_transition.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(SceneStartScreen);

void SceneStartScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("handOverObject", handOverObject);
}

void SceneStartScreen::OnEnable() {
    ScreenBase::OnEnable();
    // Read once per enabling, so a flag that changes while the screen is enabled does not alter
    // where OnShown leads.
    startedFlag = PlayerProgress::GetStartedFlag();
    HudController::OnLevelQuit.AddWhileEnabled(this, &SceneStartScreen::OpenSelf);
    LevelOutroFlow::OnResultsShown.AddWhileEnabled(this, &SceneStartScreen::OpenSelf);
}

void SceneStartScreen::OpenSelf() {
    if (!handOverObject) return;
    handOverObject->SetActive(true);
    ScreenManager::GetInstance().ShowScreen(GetName());
}

void SceneStartScreen::OnShown() {
    ScreenBase::OnShown();
    // A player without the started flag leaves for the start menu here, so OnStarting is not
    // raised and the HUD is not closed.
    if (!startedFlag) return SceneManager::LoadScene(SceneNames::startMenu);
    OnStarting.Raise(PrefsStore::GetInt(PrefKeys::showcaseSelection) > 0);
    transition->HideImmediate();
    ScreenManager::GetInstance().CloseScreen(ScreenNames::hud);
}
