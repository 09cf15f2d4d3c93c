/*
 * Runs the start menu, whose changes of screen happen behind the curtain. CoverFor stores the
 * button and covers; OnCovered then closes the menu and opens a screen or requests the scene load
 * by that name. Visit has the menu reopen when the opened screen closes. Quitting uses its own
 * handler, so that its cover ends in Application::Quit instead.
 */
#include "screens/startup/start_menu_screen.h"

#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/social/social_hub.h"
#include "online/sync/cloud_sync_controller.h"
#include "platform/services/application.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(StartMenuScreen);

namespace {

constexpr const char* startButton = "Start";
constexpr const char* languageButton = "Language";
constexpr const char* deviceButton = "Device";

}  // namespace

void StartMenuScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("link", link);
}

void StartMenuScreen::Start() {
    ScreenCurtain::GetInstance().Show(false);
    Open();
    InputLayer::SetTouchEnabled(true);
}

void StartMenuScreen::OnDisable() {
    ScreenCurtain::OnCovered.Remove(this, &StartMenuScreen::OnCoveredForQuit);
    ScreenBase::OnDisable();
}

void StartMenuScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const std::string& name = control.GetName();
    // With 1 stored, LoadingScreen does not show itself on start.
    if (name == startButton) PrefsStore::SetInt(PrefKeys::showMap, 1);
    if (name == startButton || name == languageButton || name == deviceButton) CoverFor(name);
    if (name == languageButton) OnScreenAButton.Raise();
    if (name == "Link") OpenLink();
    if (name == "Quit") BeginQuit();
}

void StartMenuScreen::CoverFor(const std::string& button) {
    // OnCovered gets no argument, so the button has to be remembered for it.
    lastClicked = button;
    ScreenCurtain::OnCovered.AddUnique(this, &StartMenuScreen::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void StartMenuScreen::OnCovered() {
    // Removed first, so that a later cover, by this or another screen, does not repeat the action.
    ScreenCurtain::OnCovered.Remove(this, &StartMenuScreen::OnCovered);
    Close();
    if (lastClicked == languageButton) Visit(ScreenNames::language);
    if (lastClicked == deviceButton) Visit(ScreenNames::deviceInfo);
    if (lastClicked == startButton) SceneLoader::GetInstance().RequestLoad();
    ScreenCurtain::GetInstance().Show(false);
}

void StartMenuScreen::Visit(const std::string& screenName) {
    ScreenBase& screen = ScreenManager::GetInstance().GetScreenByName(screenName);
    // AddUnique keeps repeated visits from stacking up several Open calls on one close.
    screen.onClose.AddUnique(this, &StartMenuScreen::Open);
    screen.Open();
}

void StartMenuScreen::OpenLink() { NativeUtils::OpenLink(link); }

void StartMenuScreen::BeginQuit() {
    OnQuitting.Raise();
    // Pushed before the curtain is asked to cover, since the handler for that ends the program.
    CloudSyncController::GetInstance().PushLocalValues();
    ScreenCurtain::OnCovered.AddUnique(this, &StartMenuScreen::OnCoveredForQuit);
    ScreenCurtain::GetInstance().Show(true);
}

void StartMenuScreen::OnCoveredForQuit() {
    ScreenCurtain::OnCovered.Remove(this, &StartMenuScreen::OnCoveredForQuit);
    Application::Quit();
}

void StartMenuScreen::SocialHook() {
    // Does nothing while the menu is closed.
    if (IsVisible()) SocialHub::GetInstance().ShowPlatformView();
}
