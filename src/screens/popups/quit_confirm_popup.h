#pragma once

#include "ui/screen_base.h"

/// Answers the back request on the map by asking whether to leave the game.
class QuitConfirmPopup : public ScreenBase {
public:
    /// It has finished hiding.
    static inline Event<> OnClosed;
    static inline Event<> OnOpened;
    static inline Event<> OnCancelled;
    static inline Event<> OnConfirmed;

    void Open() override;
    void PlayClickSound() override { CancelWithSound(); }
    /// Its main button, since the player has already asked to leave.
    void SecondaryRequest() override { ConfirmWithSound(); }

    void Show() { Open(); }
    void Cancel();
    void CancelWithSound();
    /// The game ends once the curtain is down.
    void Confirm();
    void ConfirmWithSound();
    /// While the map's drawer is open, the back request is the drawer's.
    void StopTapListening();
    void ResumeTapListening();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    void TellWhetherSaved();
    void OnCurtainCovered();
};
