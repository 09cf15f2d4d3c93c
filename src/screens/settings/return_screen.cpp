/*
 * Returns to the settings in two steps: cover the page, then swap the screens once the curtain
 * reports that it has covered.
 */
#include "screens/settings/return_screen.h"

#include "foundation/names.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(ReturnScreen);

void ReturnScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Back") CoverAndReturn();
}

void ReturnScreen::CoverAndReturn() {
    ScreenCurtain::OnCovered.AddUnique(this, &ReturnScreen::OnCurtainCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void ReturnScreen::CoverAndReturnWithSound() {
    CoverAndReturn();
    ScreenBase::PlayClickSound();
}

void ReturnScreen::OnCurtainCovered() {
    // The event is static, so a handler left on it would close this page again at the next
    // covering.
    ScreenCurtain::OnCovered.RemoveAll(this);
    Close();
    ScreenCurtain::GetInstance().Show(false);
    ScreenManager::GetInstance().ShowScreen(ScreenNames::settings);
}
