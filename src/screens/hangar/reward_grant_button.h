#pragma once

#include "screens/hangar/hangar_button.h"

/// Shows while rewards wait to be revealed, and opens the reveal. It comes back after a reveal only while more wait,
/// since with nothing waiting the reveal hands out stars of its own.
class RewardGrantButton : public HangarButton {
public:
    static inline Event<> OnPressed;

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void PresentAfterRewardPopup();
    void OnRewardPopupClosed();
    void Present();
};
