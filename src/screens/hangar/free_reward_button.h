#pragma once

#include "screens/hangar/hangar_button.h"

class Renderer;

/// Fills up as the free reward's timer runs, and wears its badge while the reward is on offer.
class FreeRewardButton : public HangarButton {
public:
    void Describe(Schema& schema) override;
    void SetVisible(bool visible) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;
    void Start() override;
    void Update() override { UpdateFill(); }
    void OnApplicationPause(bool paused) override;

private:
    void UpdateFill();
    void UpdateBadge();
    void Refresh();
    void OnRewardGranted();
    Routine PollBadge();

    Ref<Renderer> fill;
};
