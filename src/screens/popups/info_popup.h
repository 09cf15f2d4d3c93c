#pragma once

#include "ui/screen_base.h"

/// A message with a button that closes it.
class InfoPopup : public ScreenBase {
public:
    /// It has finished hiding.
    static inline Event<> OnClosed;
    static inline Event<> OnOpened;

    void Open() override;
    void PlayClickSound() override { CloseWithSound(); }
    /// Its one button.
    void SecondaryRequest() override { CloseWithSound(); }

    void Show() { Open(); }
    void Hide() { Close(); }
    void CloseWithSound();

protected:
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;
};
