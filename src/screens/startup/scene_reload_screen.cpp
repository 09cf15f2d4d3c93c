/*
 * Covers the screen with the curtain, then closes, loads the current scene again and uncovers, so
 * the change happens out of sight.
 */
#include "screens/startup/scene_reload_screen.h"

#include "foundation/game_state.h"
#include "platform/scene/scene_manager.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(SceneReloadScreen);

void SceneReloadScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Reload") BeginReload();
}

// Extends the base's click sound so that it starts the reload as well.
void SceneReloadScreen::PlayClickSound() {
    BeginReload();
    ScreenBase::PlayClickSound();
}

void SceneReloadScreen::BeginReload() {
    ScreenCurtain::OnCovered.AddUnique(this, &SceneReloadScreen::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void SceneReloadScreen::OnCovered() {
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    SceneManager::LoadScene(GameState::GetSceneName());
    ScreenCurtain::GetInstance().Show(false);
}
