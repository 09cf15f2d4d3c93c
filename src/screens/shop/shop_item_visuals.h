#pragma once

#include "platform/scripting.h"

class UpgradeShopPanel;
class UpgradeShopScreen;

/// Guides the player through the first upgrade, which it makes affordable whatever the balance.
class ShopItemVisuals : public Script {
public:
    /// The guide has ended, and regular play begins.
    static inline Event<> OnChanged;

    /// Lets an object's particles die down, or destroys it when it has none.
    static void RetireEffect(Ref<GameObject> effect);

    void Describe(Schema& schema) override;

    bool IsActive() const { return active; }
    // These two do nothing unless the guide is active.
    void ApplyFirstPrice();
    void ShowIntro(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeEvents(); }
    void Start() override { StartCoroutine(FinishIfUpgraded()); }

private:
    enum class Step { NotStarted = 0, Buying = 1, Waiting = 2, Finished = 3 };

    Routine FinishIfUpgraded();
    void OnViewRefreshing();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void StopWaiting();

    void UpdateStep();
    void PointAtBuyButton();
    void PointAtWayOut();
    void EndPhase();
    void OnFirstUpgradeBought();
    void OnWaitOver();
    void OnUpgradeBought() { PointAtWayOut(); }
    void OnInfoPopupToggled(bool shown);
    void Cancel();

    UpgradeShopPanel& GetFirstPanel() const;

    Ref<UpgradeShopScreen> shop;
    Ref<GameObject> introModel, waitModel;
    /// An arrow becomes a child of what it points at, so that it scrolls and hides with it.
    Ref<GameObject> buyArrowPrefab, pointerArrowPrefab;

    bool active = false;
    /// The regular price of the first upgrade.
    std::optional<int> basePrice;
    Step step = Step::NotStarted;
    Ref<GameObject> buyArrow, messageArrow, backArrow;
};
