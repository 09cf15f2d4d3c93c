#pragma once

#include "ui/controls/touch_button.h"

/// A button of the main menu that decides by itself, from the game's events, when it is shown and usable.
class HangarButton : public TouchButton {
protected:
    static bool HasReturnedFromLevel();

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void ShowAtOnce() { ShowImmediate(true); }
    void HideAtOnce() { ShowImmediate(false); }

    // For Init.
    /// The button becomes interactable whenever the reward popup has closed.
    void FollowRewardPopup();
    /// The button rests while the quit popup is up.
    void FollowQuitPopup();

    /// Stops the button's routines, and starts this one if the object is active.
    void RestartRoutine(Routine routine);

private:
    void Unblock() { SetInteractable(true); }
};
