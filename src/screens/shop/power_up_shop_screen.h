#pragma once

#include "screens/shop/power_up_panel.h"
#include "ui/screen_base.h"

/// Sells power-ups before a level, over the hovering ship, whose card can be changed here too.
class PowerUpShopScreen : public ScreenBase {
public:
    static inline Event<> OnOpened;
    /// Play is to begin.
    static inline Event<> OnDone;

    /// False in the levels that are flown without weapons.
    static bool IsShopAvailable();

    void Describe(Schema& schema) override;
    void Open() override;
    void PlayClickSound() override;
    void Navigate(int command) override;

    void ShowShop();
    void Buy(PowerUp powerUp);
    void Done();
    bool CanBuyAny() const;
    /// A gift is due, or something owned is below its maximum.
    bool HasAnythingToOffer() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { FollowShip(); }

    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    bool DispatchTouchMoved(int touchId, Camera& camera, Vector3 position) override;
    int FindTapReleaseControl(int touchId, Camera& camera, Vector3 position) override;
    bool OnTouchEnded(int touchId, Camera& camera, Vector3 position) override;

private:
    PowerUpPanel& PanelOf(PowerUp powerUp) { return panels[static_cast<int>(powerUp)]; }
    FadeTransition& GetFade() const;

    void Prepare();
    void Refresh();
    void UpdatePressureMarkers();
    void PickGift();
    void OnUncovered();
    Routine RunGift();
    void SetShoppingControlsVisible(bool visible);

    void ShowHint();
    void FollowShip();
    void ChangeCard(bool toNext);

    /// In the order of PowerUp.
    List<PowerUpPanel> panels;
    Ref<GameObject> balanceGroup;
    Ref<TextMesh> balanceLabel;
    std::string maximumLabelKey;
    Ref<TouchButton> doneButton;
    /// Hidden while a gift is handed over.
    List<Ref<TouchControlBase>> extraControls;
    /// Hidden the moment that the player is done.
    List<Ref<GameObject>> decorations;
    Ref<TextMesh> levelHintText;
    float giftDelay = 0.5f;
    float giftPause = 0.75f;
    /// Treats every touch that moves or stays as a hard press.
    bool alwaysLatch = false;

    /// Follows the ship.
    Ref<FadeTransition> hint;
    /// Shown to a player with more than one card.
    Ref<GameObject> cardIndicator;
    Ref<FadeTransition> cardHintPanel;
    /// The card's name, advantage and drawback, anchored on their left.
    List<Ref<TextMesh>> cardHintTexts;
    /// One unit wide.
    Ref<Transform> cardHintBackground;

    std::optional<PowerUp> gift;
    bool hardPressLatched = false;
};
