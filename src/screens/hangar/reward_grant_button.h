#pragma once

#include "screens/hangar/hangar_button.h"

/// Claims a reward.
class RewardGrantButton : public HangarButton {
public:
    static inline Event<> OnPressed;

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void OnRewardPopupClosed();
    void Present();
};
