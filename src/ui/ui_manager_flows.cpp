/*
 * Takes the player from the map to another place and back, with the curtain hiding each change. A
 * departure stores one member function as the covered step, calls the curtain, and runs the step
 * when the curtain reports that it has covered. The Return functions open the map again before
 * they lift the curtain. Beside this runs a wait for pending offers: it raises OnConditionMet
 * once, and a departure stops it. Around a popup the details panel is hidden and its refresh
 * switched off, until the popup's closing handler restores both.
 */
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/names.h"
#include "foundation/pending_offer_slots.h"
#include "platform/scene/scene_manager.h"
#include "progression/reward_manager.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/stage/stage_details_panel.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

/// Lets the play button's effect be seen before the curtain falls.
constexpr float playCoverDelay = 0.5f;
/// Lets the drawer close first.
constexpr float noticeCheckDelay = 0.25f;

}  // namespace

// Holds a single step. A second call before the curtain has covered replaces the first step, and
// AddUnique keeps one subscription, so just the later step runs.
void UiManager::CoverThen(Step step) {
    coveredStep = step;
    ScreenCurtain::OnCovered.AddUnique(this, &UiManager::OnCovered);
    // Subscribing comes first, so the event is caught even if it is raised during this call.
    ScreenCurtain::GetInstance().Show(true);
}

void UiManager::OnCovered() {
    // Unsubscribed before the step runs, because a step that calls CoverThen again would otherwise
    // lose its new subscription.
    ScreenCurtain::OnCovered.Remove(this, &UiManager::OnCovered);
    (this->*coveredStep)();
}

void UiManager::PlayCurrentStage() {
    // The event's window may have closed since the play button last looked at the tile.
    if (!GetCurrentTile().IsPlayable()) return;
    // A pending notice must not raise OnConditionMet while the level is being started.
    StopWaitingForNotices();
    // Tiles count from 0 and levels from 1, so tile 4 stores level 5.
    GameState::SetLevel(currentStage + 1);
    // Touch stays off through the delay, so no tap can pick another tile or destination before the
    // curtain falls.
    InputLayer::SetTouchEnabled(false);
    StartCoroutine(CoverAfterDelay());
    OnStartPressed.Raise();
}

Routine UiManager::CoverAfterDelay() {
    co_await WaitForSeconds{playCoverDelay};
    CoverThen(&UiManager::OnCoveredToLevel);
}

void UiManager::GoToShop() {
    StopTilePulse();
    StopWaitingForNotices();
    CoverThen(&UiManager::OnCoveredToShop);
}

void UiManager::GoToFriends() {
    StopTilePulse();
    StopWaitingForNotices();
    CoverThen(&UiManager::OnCoveredToFriends);
}

void UiManager::GoToEventLeaderboard() {
    StopTilePulse();
    StopWaitingForNotices();
    CoverThen(&UiManager::OnCoveredToEventLeaderboard);
}

// Closes the map first, so the listeners of the event find it already closed.
void UiManager::HandOver(const Event<>& event) {
    Close();
    event.Raise();
}

void UiManager::OnCoveredLoadSettings() { LoadSideScene(SceneNames::settings); }

void UiManager::OnCoveredLoadAlbum() { LoadSideScene(SceneNames::album + GameState::GetLayoutSuffix()); }

void UiManager::OnCoveredLoadShowcase() { LoadSideScene(SceneNames::showcase + GameState::GetLayoutSuffix()); }

// The level and mode must be stored before the load, because the selected tile may be locked and
// StoreNextLevel then falls back to an open stage.
void UiManager::LoadSideScene(const std::string& name) {
    ClearTileHighlights();
    StoreNextLevel();
    SceneManager::LoadScene(name);
}

void UiManager::ReturnWithRefresh() {
    RefreshLevelView();
    Open();
    // Must come before the curtain lifts: it subscribes to the uncovering that starts the
    // post-level sequence.
    ShowSummary();
    ScreenCurtain::GetInstance().Show(false);
}

void UiManager::ReturnWithCheck() {
    Open();
    CheckPendingNotices();
    ScreenCurtain::GetInstance().Show(false);
}

void UiManager::ReturnPlain() {
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

// Keeps the details hidden and frozen until the reward popup closes, when RestoreAfterRewardPopup
// brings them back.
void UiManager::ReturnWithNotices() {
    detailsPanel->SetRefreshEnabled(false);
    detailsPanel->HideAll();
    Open();
    OnOpened.Raise();
    ScreenCurtain::GetInstance().Show(false);
    RewardAdPopup::OnClosed.AddUnique(this, &UiManager::RestoreAfterRewardPopup);
}

// The handlers of OnOpened promise a reward: the popup says one is waiting and the gift appears. So only a reward that
// is ready, and a popup to offer it, open the map this way.
void UiManager::ReturnFromVisit() {
    // Exists() is asked first, so the instance is not requested when there is no manager.
    const bool isRewardReady = RewardManager::Exists() && RewardManager::GetInstance().IsPlayThresholdReached() &&
                               RewardManager::GetInstance().CanOfferReward();
    const bool hasPopup = static_cast<bool>(ScreenManager::GetInstance().GetScreen(ScreenNames::rewardAd));
    isRewardReady&& hasPopup ? ReturnWithNotices() : ReturnWithCheck();
}

void UiManager::CheckPendingNotices() {
    // Drops a delayed check and any earlier subscription, so the plain Add below cannot subscribe
    // twice.
    StopWaitingForNotices();
    if (PendingOfferSlots::GetInstance().HasAny()) return OnConditionMet.Raise();
    PendingOfferSlots::OnChanged.Add(this, &UiManager::OnPendingNoticesChanged);
}

void UiManager::CheckPendingNoticesLater() { Invoke(&UiManager::CheckPendingNotices, noticeCheckDelay); }

void UiManager::StopWaitingForNotices() {
    CancelInvoke(&UiManager::CheckPendingNotices);
    PendingOfferSlots::OnChanged.Remove(this, &UiManager::OnPendingNoticesChanged);
}

void UiManager::OnPendingNoticesChanged() {
    // The wait ends before the event is raised. A listener that calls CheckPendingNotices
    // therefore starts a new wait that nothing here removes.
    StopWaitingForNotices();
    OnConditionMet.Raise();
}

// Holds the notice check back while the reward popup is open. CheckAfterRewardPopup starts it
// again on closing.
void UiManager::PrepareRewardPopupCheck() {
    StopWaitingForNotices();
    RewardAdPopup::OnClosed.AddUnique(this, &UiManager::CheckAfterRewardPopup);
}

void UiManager::CheckAfterRewardPopup() {
    RewardAdPopup::OnClosed.Remove(this, &UiManager::CheckAfterRewardPopup);
    CheckPendingNotices();
}

void UiManager::RestoreAfterRewardPopup() {
    RewardAdPopup::OnClosed.Remove(this, &UiManager::RestoreAfterRewardPopup);
    detailsPanel->SetRefreshEnabled(true);
    RefreshDetailsTab();
}

void UiManager::PrepareQuitPopup() {
    detailsPanel->SetRefreshEnabled(false);
    detailsPanel->HideAll();
    QuitConfirmPopup::OnClosed.AddUnique(this, &UiManager::RestoreAfterQuitPopup);
}

void UiManager::RestoreAfterQuitPopup() {
    QuitConfirmPopup::OnClosed.Remove(this, &UiManager::RestoreAfterQuitPopup);
    // While this is off, ApplySavedDifficulty returns early, so a popup that closes has to switch
    // it on again.
    detailsPanel->SetRefreshEnabled(true);
    RefreshDetails();
    RefreshDetailsTab();
}
