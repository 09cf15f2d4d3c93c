/*
 * Opens on a button tap event, saves the profile while it opens, and leaves the game only under a
 * closed curtain. Tap listening starts when the popup is enabled, and the menu drawer's buttons
 * pause and resume it. Confirming does not quit by itself: it waits for the curtain's covered
 * event, and OnCurtainCovered then ends the application.
 */
#include "screens/popups/quit_confirm_popup.h"

#include "foundation/application_manager.h"
#include "foundation/localization/localized_text.h"
#include "platform/services/application.h"
#include "platform/storage/profile.h"
#include "screens/hangar/drawer_buttons.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(QuitConfirmPopup);

void QuitConfirmPopup::OnEnable() {
    ScreenBase::OnEnable();
    ResumeTapListening();
    MenuDrawerButton::OnPressed.AddWhileEnabled(this, &QuitConfirmPopup::StopTapListening);
    AnimatorTriggerButton::OnPressed.AddWhileEnabled(this, &QuitConfirmPopup::ResumeTapListening);
}

void QuitConfirmPopup::OnDisable() {
    ScreenBase::OnDisable();
    StopTapListening();
    // A popup disabled between confirming and the covered curtain no longer quits the game.
    ScreenCurtain::OnCovered.RemoveAll(this);
}

void QuitConfirmPopup::StopTapListening() { UiManager::OnButtonTapped.RemoveAll(this); }

// AddUnique matters because both OnEnable and the animator trigger button lead here. A double
// entry would open the popup twice for one tap.
void QuitConfirmPopup::ResumeTapListening() { UiManager::OnButtonTapped.AddUnique(this, &QuitConfirmPopup::Show); }

void QuitConfirmPopup::Open() {
    // The wording is chosen before the popup opens, so the player never sees the text of an
    // earlier save.
    TellWhetherSaved();
    ScreenBase::Open();
    OnOpened.Raise();
}

// The popup promises that progress is saved, which is true only while the disk takes it.
void QuitConfirmPopup::TellWhetherSaved() {
    const Ref<Transform> question = GetTransform().Find("View/Question");
    const Ref<LocalizedText> text = question ? question->GetComponent<LocalizedText>() : nullptr;
    if (!text) return;
    // The save happens right here, and its result picks the text: success promises saved progress,
    // failure warns that it is not saved.
    text->key = Profile::SaveAll() ? "quit.question" : "quit.notSaved";
    text->Refresh();
}

void QuitConfirmPopup::OnHidden() {
    OnClosed.Raise();
    ScreenBase::OnHidden();
}

void QuitConfirmPopup::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Cancel") return Cancel();
    if (control.GetName() == "Quit") return Confirm();
}

void QuitConfirmPopup::Cancel() {
    Close();
    // Tells of the choice itself. OnClosed is raised separately, from OnHidden.
    OnCancelled.Raise();
}

void QuitConfirmPopup::CancelWithSound() {
    Cancel();
    // The base version is named because this class's PlayClickSound leads back to this method.
    ScreenBase::PlayClickSound();
}

void QuitConfirmPopup::Confirm() {
    // Connected before the curtain is asked to show, so the covering cannot be missed, and only
    // once, however often the player confirms.
    ScreenCurtain::OnCovered.AddUnique(this, &QuitConfirmPopup::OnCurtainCovered);
    ScreenCurtain::GetInstance().Show(true);
    OnConfirmed.Raise();
}

void QuitConfirmPopup::ConfirmWithSound() {
    ScreenBase::PlayClickSound();
    Confirm();
}

void QuitConfirmPopup::OnCurtainCovered() {
    // The curtain serves other screens too, so the handler leaves the event before anything else
    // happens.
    ScreenCurtain::OnCovered.RemoveAll(this);
    ApplicationManager::InvokeEvent2();
    Application::Quit();
}
