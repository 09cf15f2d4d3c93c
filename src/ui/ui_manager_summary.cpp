/*
 * Plays what the map shows after a level. ShowSummary freezes the details panel and waits for the
 * curtain to lift, then a coroutine presents unlocks, missions and medals with touch switched off.
 * FinishPostLevelSequence gives touch and refresh back and starts the check for pending offers,
 * after the update notice if one is due. ShowFirstSummary skips the sequence and goes straight to
 * that check.
 */
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/localization/localization.h"
#include "foundation/pending_offer_slots.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/version_checker.h"
#include "online/device/native_utils.h"
#include "platform/services/service_settings.h"
#include "screens/hangar/item_status_panel.h"
#include "screens/popups/update_notice_screen.h"
#include "screens/stage/stage_details_panel.h"
#include "ui/screen_curtain.h"
#include "ui/ui_manager.h"

namespace {

constexpr float hoursBetweenReviewPrompts = 24;

// Without a checker no notice is due. With one, either flag is enough.
bool IsUpdateNoticeDue() {
    if (!VersionChecker::Exists()) return false;
    return VersionChecker::GetInstance().GetFlag() || VersionChecker::GetInstance().GetPromptFlag();
}

}  // namespace

void UiManager::ShowSummary() {
    OnSummaryShowing.Raise();
    RefreshDetails();
    // Comes after RefreshDetails, so the panel holds current content and then stays as it is until
    // FinishPostLevelSequence.
    detailsPanel->SetRefreshEnabled(false);
    detailsPanel->SelectTab(StageDetailsPanel::Tab::None);
    // Items are activated here only when none counts as used.
    if (itemPanel && itemPanel->GetUsedCount() == 0) itemPanel->ActivateForRun();
    ScreenCurtain::OnUncovered.AddUnique(this, &UiManager::OnCurtainUncovered);
    // A scene that was opened without the curtain has no uncovering to wait for.
    if (!ScreenCurtain::GetInstance().IsVisible()) OnCurtainUncovered();
}

void UiManager::ShowFirstSummary() {
    OnFirstSummaryShowing.Raise();
    RefreshDetails();
    detailsPanel->SelectTab(GameState::IsMode2() ? StageDetailsPanel::Tab::Leaderboard
                                                 : StageDetailsPanel::Tab::Missions);
    if (itemPanel) itemPanel->ActivateForRun();
    PrefsStore::SetInt(PrefKeys::returnedFromLevel, 0);
    CheckPendingNotices();
}

void UiManager::OnCurtainUncovered() {
    // The curtain also lifts on returns that play no sequence, and a subscription left behind
    // would start it there.
    ScreenCurtain::OnUncovered.Remove(this, &UiManager::OnCurtainUncovered);
    StartCoroutine(PostLevelSequence());
}

// Touch comes back only in FinishPostLevelSequence, so a step added here must let the coroutine
// reach its end. Each part is awaited, which keeps unlocks ahead of missions and the offer event
// after both.
Routine UiManager::PostLevelSequence() {
    InputLayer::SetTouchEnabled(false);
    co_await WaitForSeconds{waits.start};
    co_await PresentUnlocks();
    co_await PresentMissions();
    co_await WaitForSeconds{waits.beforeButtons};
    (PendingOfferSlots::GetInstance().HasAny() ? OnConditionMet : OnConditionUnmet).Raise();
    co_await WaitForSeconds{waits.end};
    FinishPostLevelSequence();
}

Routine UiManager::PresentUnlocks() {
    // A highlighted tile has met its requirement and is revealed. With none, the next locked stage
    // pulses as a hint instead.
    if (AnyTileHighlighted()) {
        co_await WaitForSeconds{waits.beforeUnlock};
        RevealHighlightedTiles();
    } else {
        PulseNextLockedTile();
    }
    co_await WaitForSeconds{waits.afterUnlock};
}

Routine UiManager::PresentMissions() {
    LevelTile& tile = GetCurrentTile();
    tile.IsUnlocked() && !GameState::IsMode2() ? detailsPanel->ShowMissionList() : RefreshDetailsTab();
    // With nothing new at the current level setting, the list is handed over at once and the
    // waits, the review prompt and the medals are skipped.
    if (!tile.HasNewInColumn(GameState::GetLevelSetting())) {
        OnUiEvent14.Raise();
        detailsPanel->ForwardToMissionList(false, tile);
        co_return;
    }
    co_await WaitForSeconds{waits.beforeMissions};
    while (detailsPanel->ForwardToCurrentGroup(tile, currentStage)) co_await WaitForSeconds{waits.betweenMissions};
    // Started but not awaited, so its delay does not hold up the medals.
    StartCoroutine(ReviewPromptRoutine());
    OnUiEvent14.Raise();
    co_await WaitForSeconds{waits.beforeMedal};
    detailsPanel->ForwardToMissionList(true, tile);
    tile.ShowMedals();
}

void UiManager::FinishPostLevelSequence() {
    if (itemPanel) itemPanel->Activate();
    detailsPanel->SetRefreshEnabled(true);
    InputLayer::SetTouchEnabled(true);
    if (!IsUpdateNoticeDue()) return CheckPendingNotices();
    // The offer check waits for the notice to close, so the two do not meet. The handler is added
    // before the event that follows, in case the notice closes at once.
    UpdateNoticeScreen::OnClosed.AddUnique(this, &UiManager::CheckAfterUpdateNotice);
    OnUiEvent15.Raise();
}

void UiManager::CheckAfterUpdateNotice() {
    UpdateNoticeScreen::OnClosed.Remove(this, &UiManager::CheckAfterUpdateNotice);
    CheckPendingNotices();
}

Routine UiManager::ReviewPromptRoutine() {
    co_await WaitForSeconds{reviewPromptDelay};
    // Read after the delay, so the state at that moment decides. Setting Asked below makes later
    // runs end here.
    if (reviewState != ReviewState::Due) co_return;
    NativeUtils::ShowReviewPrompt(0, Localization::Get("map.reviewTitle"), Localization::Get("map.reviewMessage"),
                                  ServiceSettings::Get("storeId"), hoursBetweenReviewPrompts);
    reviewState = ReviewState::Asked;
}
