#pragma once

#include "screens/hangar/hangar_button.h"

/// Leads to the upgrade shop, and wears its badge when a new upgrade is affordable or the free reward is on offer.
class UpgradeBadgeButton : public HangarButton {
public:
    static inline Event<> OnPressed;

    static bool ComputeBadge();

    void Describe(Schema& schema) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;

private:
    void UpdateBadge() { SetRootActive(ComputeBadge()); }
    void ListenForReward();
    void RemoveHighlight();
    void OnViewRefreshing();
    void OnMenuIdle();
    void OnRevealStarted(bool isNotice);
    void OnRevealEnded();
    void OnRewardAvailable();
    void OnUpgradeDone();

    /// Points a new player to the first upgrade.
    Ref<GameObject> highlightEffect;
    Ref<GameObject> rewardSound;

    Ref<GameObject> highlight;
};
