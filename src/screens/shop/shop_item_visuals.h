#pragma once

#include "platform/scripting.h"

class UpgradeInfoPopup;
class UpgradePriceTable;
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
    void OnFirstUpgradeBought();
    void OnWaitOver();
    void OnUpgradeBought();
    void OnInfoPopupToggled(bool shown);
    void Cancel();

    Ref<GameObject> PlaceArrow(Ref<GameObject> prefab, Transform& target) const;
    UpgradeShopPanel& GetFirstPanel() const;

    Ref<UpgradeShopScreen> shop;
    Ref<GameObject> introModel, waitModel;
    Ref<GameObject> buyArrowPrefab, pointerArrowPrefab;

    bool active = false;
    /// The regular price of the first upgrade.
    std::optional<int> basePrice;
    Step step = Step::NotStarted;
    Ref<GameObject> buyArrow, messageArrow, backArrow;
};
