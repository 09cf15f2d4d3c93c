/*
 * Shows one of several views in a single popup and carries the player from an ad offer to the ad
 * itself. The entry methods choose a view with SelectView and then open, either faded or at once.
 * Watching runs in steps: WatchAd checks for the reveal screen and draws the curtain, then
 * OnCurtainCovered arms that screen, closes the popup and starts the ad. While the ad runs, two
 * temporary listeners wait for its end, and a skipped ad is reported to the reveal screen as
 * unsuccessful.
 */
#include "screens/popups/reward_ad_popup.h"

#include "foundation/application_manager.h"
#include "foundation/names.h"
#include "online/ads/ad_mediation.h"
#include "progression/reward_manager.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/rewards/reward_reveal_screen.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(RewardAdPopup);

namespace {

Ref<RewardRevealScreen> FindRevealScreen() {
    // Null when no screen goes by that name or it is of another type. WatchAd tests for this
    // before the later steps use the result.
    return ScreenManager::GetInstance().GetScreen(ScreenNames::rewardReveal).As<RewardRevealScreen>();
}

}  // namespace

void RewardAdPopup::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("offlineView", offlineView).Required();
    schema.Field("noAdView", noAdView).Required();
    // Not required, unlike the other views, which is why SelectView tests each one before touching
    // it.
    schema.Field("completedView", completedView);
    schema.Field("mapOpeningView", mapOpeningView).Required();
    schema.Field("adOfferView", adOfferView).Required();
    schema.Method("ShowAdOffer", &RewardAdPopup::ShowAdOffer);
    schema.Method("ShowMapOpeningView", &RewardAdPopup::ShowMapOpeningView);
}

void RewardAdPopup::OnEnable() {
    ScreenBase::OnEnable();
    UiManager::OnOpened.AddWhileEnabled(this, &RewardAdPopup::ShowMapOpeningView);
    EnergyAdButton::OnPressed.AddWhileEnabled(this, &RewardAdPopup::ShowAdOffer);
}

void RewardAdPopup::ShowAdOffer() {
    // The connection is tested first, so a player who is offline sees the offline view and not the
    // one for a missing ad.
    if (ApplicationManager::IsInternetReachable()) {
        SelectView(AdMediation::CanShowPlacement(AdPlacementNames::energy) ? adOfferView : noAdView);
    } else {
        SelectView(offlineView);
    }
    Open();
}

void RewardAdPopup::ShowMapOpeningView() {
    SelectView(mapOpeningView);
    OpenImmediate();
}

void RewardAdPopup::OfferFreeReward() {
    SelectView(mapOpeningView);
    Open();
}

void RewardAdPopup::SelectView(const Ref<GameObject>& view) {
    // Goes through every view, so the one chosen before is switched off and at most one stays
    // active. A new view has to join this list, or it would stay visible beside the others.
    for (const Ref<GameObject>& each : {offlineView, noAdView, completedView, mapOpeningView, adOfferView}) {
        if (each) each->SetActive(each == view);
    }
}

void RewardAdPopup::Open() {
    ScreenBase::Open();
    // Raised here and in OpenImmediate, so listeners hear of both ways of opening.
    OnOpened.Raise();
}

void RewardAdPopup::OpenImmediate() {
    ScreenBase::OpenImmediate();
    OnOpened.Raise();
}

void RewardAdPopup::OnHidden() {
    OnClosed.Raise();
    ScreenBase::OnHidden();
}

void RewardAdPopup::PlayClickSound() {
    ScreenBase::PlayClickSound();
    // The click sound of this screen also closes it.
    Hide();
}

void RewardAdPopup::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    const std::string& name = control.GetName();
    if (name == "Watch") return WatchAd();
    if (name == "Close" || name == "Dismiss") return Close();
    if (name == "Later") return ChooseAlternate();
    if (name == "Claim") return ClaimReward();
}

void RewardAdPopup::ChooseAlternate() {
    Close();
    OnAlternateChosen.Raise();
}

void RewardAdPopup::ClaimReward() {
    Close();
    // The reward is granted before OnRewardClaimed is raised, so its listeners find it already
    // given.
    RewardManager::GetInstance().GrantReward();
    OnRewardClaimed.Raise();
}

void RewardAdPopup::WatchAd() {
    // Checked before the curtain moves, so a failure leaves the popup open and usable.
    if (!FindRevealScreen()) return Debug::LogError("No ad is shown, since no screen could present its reward");
    // A second press before the curtain has covered the screen adds no second handler, so only one
    // ad is requested.
    ScreenCurtain::OnCovered.AddUnique(this, &RewardAdPopup::OnCurtainCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void RewardAdPopup::OnCurtainCovered() {
    ScreenCurtain::OnCovered.Remove(this, &RewardAdPopup::OnCurtainCovered);
    // The reveal screen is armed before the ad is requested, so it is ready however soon the ad
    // ends.
    FindRevealScreen()->ArmAdReward();
    CloseImmediate();
    // Both listeners are in place before the request, so an answer that comes during the call is
    // heard too.
    AdMediation::OnAdFinished.AddUnique(this, &RewardAdPopup::StopWatchingRequest);
    AdMediation::OnAdSkipped.AddUnique(this, &RewardAdPopup::OnRequestEndedWithoutResult);
    AdMediation::ShowPlacement(AdPlacementNames::energy);
}

void RewardAdPopup::StopWatchingRequest() {
    // Either outcome removes both listeners. One left behind would react to an ad that this popup
    // did not start.
    AdMediation::OnAdFinished.RemoveAll(this);
    AdMediation::OnAdSkipped.RemoveAll(this);
}

void RewardAdPopup::OnRequestEndedWithoutResult() {
    StopWatchingRequest();
    // False tells the reveal screen that the ad brought no reward. A finished ad is not reported
    // from here.
    FindRevealScreen()->OnAdRewardFinished(AdPlacementNames::energy, false);
}
