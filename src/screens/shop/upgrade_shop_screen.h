#pragma once

#include "foundation/names.h"
#include "progression/upgrades/upgrade_kind.h"
#include "progression/upgrades/upgrade_panel_look.h"
#include "ui/screen_base.h"

class ScrollList;
class ShopItemVisuals;
class TextMesh;
class UpgradeInfoPopup;
class UpgradeShopPanel;

/// Sells the ship's upgrades. A purchase takes the stars and starts the kind's timer, whose end raises the level.
class UpgradeShopScreen : public ScreenBase {
public:
    static inline Event<> OnEvent0;
    /// The shop has closed behind the curtain, and the map is to lift it.
    static inline Event<> OnEvent1;
    /// The player has asked to go back to the map.
    static inline Event<> OnAdRequested;
    /// The player has asked to go on to the neighbouring screen.
    static inline Event<> OnLeaving;
    static inline Event<> OnUpgrade0Bought;
    static inline Event<> OnUpgradeBought;
    static inline Event<> OnOpened;
    static inline Event<> OnShownUncovered;
    static inline Event<bool> OnInfoPopupToggled;

    static void RaiseEvent0() { OnEvent0.Raise(); }
    static void RaiseEvent1() { OnEvent1.Raise(); }
    static void RequestAdPlacement();

    void Describe(Schema& schema) override;

    void Open() override;
    void Close() override;
    void CloseWithAd();
    void PlayClickSound() override;
    bool TouchBegan(int touchId, Camera& camera, Vector3 position) override;
    bool TouchEnded(int touchId, Camera& camera, Vector3 position) override;

    void SetupPanels();
    void RefreshPanels();
    bool AnyUpgradeAffordable(int stars) const;
    /// Counts only what was not yet affordable when the player last left.
    bool AnyUnseenUpgradeAffordable(int stars) const;
    void SaveAffordableFlags() const;

    void ShowUpgradeInfo(bool show, UpgradeShopPanel& panel, bool affordable, int price);
    void OnConfirmPurchase(const std::string& kindName);

    UpgradeShopPanel& GetPanel(UpgradeKind kind) const;
    /// By its object's name.
    Ref<UpgradeShopPanel> FindPanel(std::string_view name) const;
    /// A new material for the filled pip with this index.
    Shared<Material> GetLevelMaterial(int index) const;
    /// The blink phase, 0 or 1.
    int GetSelectedIndex() const { return blinkPhase; }
    /// Shows the free reward's button if the player has played enough for it.
    void RefreshRewardGroup();

    UpgradePanelLook panelLook;
    List<Ref<UpgradeShopPanel>> panels;
    Ref<TouchControlBase> backGroup;
    Ref<TouchControlBase> rewardGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OpenAfterCover();
    void AnnounceUncovered();
    Routine RefreshNextFrame();
    void CountStars();
    /// Shrinks a long balance to the counter's box, clear of the title.
    void ShowStars(int stars);
    /// A press turns a page, and holding on scrolls further.
    void Scroll(float step);
    void TurnPage(float direction);
    void PlayRewardEffects() const;
    void ShowBackGroup() { backGroup->SetVisible(true); }
    void OnMessageClosed();
    void OnOfferClosed();

    void OnPanelClick(UpgradeKind kind, const TouchControlBase& control);
    bool CanBuy(UpgradeKind kind, int stars) const;
    int GetPrice(UpgradeKind kind) const;
    void Buy(UpgradeKind kind);
    void Purchase(UpgradeKind kind);
    void FinishNow(UpgradeKind kind);
    /// Whether a click comes so soon after a spend that it is the second of a double click: the buy button and the
    /// one that pays for the wait take each other's place.
    bool IsSecondClickOfSpend() const;
    void OnUpgradeDone(UpgradeKind kind);

    void LeaveToNeighbour();
    void LeaveToNeighbourWithAd();
    void OnCoveredToMap();
    void OnCoveredToNeighbour();

    /// Where the buttons Next and NextWithAd lead.
    std::string neighbourScreen = ScreenNames::map;
    Ref<ScrollList> scrollList;
    /// Units a second, while a scroll button is held once its page has turned.
    float scrollSpeed = 10;
    /// Units a second while a press of a scroll button turns a page.
    float pageTurnSpeed = 400;
    Ref<TextMesh> starCounter;
    Ref<GameObject> rewardEffects;
    Shared<Material> levelMaterial;
    List<Color> palette;
    float blinkPeriod = 0.4f;
    Ref<ShopItemVisuals> guide;
    /// Hands the focus on after a confirmed purchase.
    Ref<TouchControlBase> focusControl;

    Ref<UpgradeInfoPopup> popup;
    int blinkPhase = 0;
    float blinkTime = 0;
    int scrollBackTouch = noTouch;
    int scrollOnTouch = noTouch;
    /// What is left of the page that the last press of a scroll button turns, in the units of ScrollBy.
    float pageLeft = 0;
    /// The last touch to end had moved the list.
    bool wasDragged = false;
    float shownStars = 0;
    float targetStars = 0;
    /// Unscaled, of the latest purchase or payment for a wait.
    double spendTime = -1000;
};
