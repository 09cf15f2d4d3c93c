/*
 * Raises OnOpened after the base class has opened the popup, and OnClosed before the base class
 * handles the end of hiding.
 */
#include "screens/popups/info_popup.h"

VELTRANE_COMPONENT(InfoPopup);

void InfoPopup::Open() {
    ScreenBase::Open();
    OnOpened.Raise();
}

void InfoPopup::OnHidden() {
    OnClosed.Raise();
    ScreenBase::OnHidden();
}

void InfoPopup::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Close") Close();
}

void InfoPopup::CloseWithSound() {
    // Names the base class because this class's own PlayClickSound calls CloseWithSound, which
    // would recurse without end.
    ScreenBase::PlayClickSound();
    Close();
}
