#pragma once

#include "screens/hangar/hangar_button.h"

class LocalizedText;
class Renderer;
class Tween;

/// Fills up as the free reward's timer runs, and wears its badge while the reward is on offer.
class FreeRewardButton : public HangarButton {
public:
    /// The map offers it only once enough levels have been played and the timer has run.
    static bool IsRewardOnOffer();

    void Describe(Schema& schema) override;
    void SetVisible(bool visible) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateFill();
    void UpdateBadge();
    void Refresh();
    void OnRewardGranted();
    /// Says "not yet" to a touch that the map will not answer, and what the reward waits for.
    void Refuse();
    void ShowHint();
    void UpdateHint();
    void HideHint();
    Routine PollBadge();

    Ref<Renderer> fill;
    /// Tells for a while after a refused touch what the reward waits for: time, flights or a connection.
    Ref<LocalizedText> hint;
    float hintSeconds = 2.5f;
    Shared<Tween> refusal;
};
