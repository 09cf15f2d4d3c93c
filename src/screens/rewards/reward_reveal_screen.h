#pragma once

#include "foundation/pending_offer_slots.h"
#include "ui/screen_base.h"

class AnimatorTriggerRelay;
class CountUpText;
class ItemBase;
class MissionSlotDisplay;
class Renderer;
class TextFit;
class TextMesh;

/// Presents one pending offer and lets the player claim it. It opens behind the curtain, which it then lifts.
/// Stars are credited as it opens and cards as it ends; items and notices are left to the listeners.
class RewardRevealScreen : public ScreenBase {
public:
    enum class GrantKind { Stars = 0, CardOrItem = 1, Notice = 2 };

    /// True for a notice.
    static inline Event<bool> OnRevealStarted;
    static inline Event<> OnClaimed;
    static inline Event<GrantKind, const PendingOffer&> OnRewardGranted;
    static inline Event<> OnRevealFinished;
    /// Never raised.
    static inline Event<GrantKind, const PendingOffer&> OnEvent4;

    void Describe(Schema& schema) override;

    void Open() override;
    void Close() override;
    /// Opens with a few stars when nothing is on offer.
    void OpenDefault();
    /// Call before a rewarded ad is shown behind the curtain. The screen opens if the ad is watched to its end, and
    /// otherwise lifts the curtain.
    void ArmAdReward();
    /// Ends the wait that ArmAdReward began. Call it with false when the request ends without an ad.
    void OnAdRewardFinished(const std::string& placement, bool completed);
    void Claim();
    void PlayClickSound() override;

protected:
    void OnEnable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void PrepareReveal();
    void TakeOffer();
    void ShowFrame() const;
    void SetTitle(std::string_view key) const;
    void RevealCard() const;
    void RevealItem() const;
    void RevealStars() const;
    GameObject& GetVisual() const;
    void HideVisuals() const;
    void StartReveal();
    void ShowClaim();
    void PlayEnd();
    void Grant();

    Ref<TouchControlBase> claimControl;
    Ref<ShowHideTransition> claimButton;
    Ref<ShowHideTransition> backdropPanel;
    List<Ref<TextMesh>> titleTexts;
    Ref<TextMesh> subtitleText;
    Ref<GameObject> cardVisual, itemVisual, starVisual, noticeVisual, adNoticeVisual;
    Ref<GameObject> rewardFrame, adFrame, giftFrame, pendingCardFrame;
    Ref<MissionSlotDisplay> cardView;
    Ref<Renderer> itemIcon;
    Ref<TextFit> itemName;
    Ref<TextMesh> itemNumber;
    Ref<CountUpText> starAmount;
    /// Shown from their threshold up.
    List<Ref<GameObject>> lowAmountObjects, highAmountObjects;
    int lowThreshold = 300;
    int highThreshold = 600;

    PendingOffer offer;
    std::optional<PendingOffer> queuedOffer;
    Ref<AnimatorTriggerRelay> relay;
    bool claimable = false;
};
