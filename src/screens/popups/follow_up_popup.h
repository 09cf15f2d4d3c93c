#pragma once

#include "ui/screen_base.h"

/// Asks the player to accept push notifications: after the first and the fifth free reward, and after a friends list.
class FollowUpPopup : public ScreenBase {
public:
    /// Nothing raises it or listens to it.
    static inline Event<> OnPopupEvent;

    void Describe(Schema& schema) override;
    void PlayClickSound() override;

    void Accept();
    /// The question may come again.
    void Decline();

protected:
    void Start() override;
    void OnDisable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    void OnRewardGranted();
    void ScheduleOpen();
    void StopListening();

    float closeDelay = 2;
    float openDelay = 1.5f;
    bool isAccepted = false;
};
