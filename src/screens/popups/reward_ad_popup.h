#pragma once

#include "ui/screen_base.h"

/// On the map: offers an ad for energy, or says why there is none, and greets a return with the free reward.
class RewardAdPopup : public ScreenBase {
public:
    /// It has finished hiding.
    static inline Event<> OnClosed;
    static inline Event<> OnOpened;
    static inline Event<> OnRewardClaimed;
    static inline Event<> OnAlternateChosen;

    void Describe(Schema& schema) override;
    void Open() override;
    void OpenImmediate() override;
    void PlayClickSound() override;

    void ShowAdOffer();
    void ShowMapOpeningView();
    /// The view that ShowMapOpeningView shows, faded in.
    void OfferFreeReward();
    void Hide() { Close(); }
    void WatchAd();
    void ChooseAlternate();
    void ClaimReward();

protected:
    void OnEnable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    void SelectView(const Ref<GameObject>& view);
    void OnCurtainCovered();
    void StopWatchingRequest();
    void OnRequestEndedWithoutResult();

    Ref<GameObject> offlineView, noAdView, mapOpeningView, adOfferView;
    /// Optional, and never shown.
    Ref<GameObject> completedView;
};
