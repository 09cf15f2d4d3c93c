/*
 * Wires the stage map to the rest of the menu: which events bring the player back to it, and what
 * its buttons do. Handlers that last as long as the map is enabled are added in OnEnable; others
 * are armed when needed and cleared in OnDisable or Close. Start decides from a stored flag
 * whether the map opens or stays closed, and then prepares ads. A touch comes in through OnClick,
 * which looks the control's name up in a table and runs the entry on this map. Several entries
 * hand CoverThen a step to run once the curtain is down.
 */
#include "ui/ui_manager.h"

#include "foundation/game_state.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/hud/pause_screen.h"
#include "online/ads/ad_mediation.h"
#include "online/sync/cloud_sync_controller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/text/text_mesh.h"
#include "progression/energy_timer.h"
#include "progression/event_window.h"
#include "progression/reward_manager.h"
#include "screens/friends/friend_list_screen.h"
#include "screens/friends/friend_list_screen_alt.h"
#include "screens/hangar/card_select_screen.h"
#include "screens/hangar/drawer_buttons.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/hangar/free_reward_button.h"
#include "screens/hangar/item_status_panel.h"
#include "screens/popups/quit_confirm_popup.h"
#include "screens/popups/reward_ad_popup.h"
#include "screens/popups/update_notice_screen.h"
#include "screens/rankings/event_leaderboard_screen.h"
#include "screens/rankings/friend_ranking_screen.h"
#include "screens/results/results_screen.h"
#include "screens/shop/upgrade_shop_screen.h"
#include "screens/stage/leaderboard_panel.h"
#include "screens/stage/stage_details_panel.h"
#include "ui/map/map_scroller.h"
#include "ui/missions/paged_view_base.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(UiManager);

namespace {

/// With this much left, no ad for energy will be needed soon.
constexpr int plentyOfEnergy = 4;

}  // namespace

void UiManager::PostLevelWaits::Describe(Schema& schema) {
    schema.Field("start", start);
    schema.Field("beforeUnlock", beforeUnlock);
    schema.Field("afterUnlock", afterUnlock);
    schema.Field("beforeMissions", beforeMissions);
    schema.Field("betweenMissions", betweenMissions);
    schema.Field("beforeMedal", beforeMedal);
    schema.Field("beforeButtons", beforeButtons);
    schema.Field("end", end);
}

void UiManager::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("titleKey", titleKey);
    schema.Field("specialTitleKey", specialTitleKey);
    schema.Field("leaderboardPanel", leaderboardPanel);
    schema.Field("markerPrefab", markerPrefab).Required();
    schema.Field("revealEffect", revealEffect).Required();
    schema.Field("tileLooks", tileLooks);
    schema.Field("stageTiles", stageTiles).Required();
    schema.Field("specialTiles", specialTiles).Required();
    schema.Field("eventTiles", eventTiles).Required();
    schema.Field("bannerAnimation", bannerAnimation).Required();
    schema.Field("bannerInClip", bannerInClip).Required();
    schema.Field("bannerOutClip", bannerOutClip).Required();
    schema.Field("bannerText", bannerText).Required();
    schema.Field("mapAnimator", mapAnimator).Required();
    schema.Field("itemPanel", itemPanel);
    schema.Field("mapScroller", mapScroller).Required();
    schema.Field("detailsPanel", detailsPanel).Required();
    schema.Field("waits", waits);
    schema.Field("reviewPromptDelay", reviewPromptDelay);
    schema.Method("ReturnWithRefresh", &UiManager::ReturnWithRefresh);
}

void UiManager::OnEnable() {
    ScreenBase::OnEnable();
    // With the sync off, a stored snapshot would undo a reset of the progress.
    if (CloudSyncController::IsCloudEnabled()) CloudSyncController::GetInstance().FetchAndMerge();
    // Gives level 1 a stored state when it does not count as started, as on a new profile. Levels
    // count from 1 here, while the tiles count from 0.
    if (!GameState::IsLevelStarted(PlayMode::Campaign, 1))
        PrefsStore::SetInt(PrefKeys::StageState(PlayMode::Campaign, 1), 1);

    detailsPanel->OnViewChanged.AddWhileEnabled(this, &UiManager::ApplySavedDifficulty);
    detailsPanel->OnStageReselected.AddWhileEnabled(this, &UiManager::RefreshEventTiles);
    // The tile is looked up at the press, not now, so the look goes to whichever one is selected
    // by then.
    EnergyPlayButton::OnPressStarted.AddWhileEnabled(this, [this] { GetCurrentTile().ApplyOpenLook(); });
    EnergyPlayButton::OnPressEnded.AddWhileEnabled(this, [this] { GetCurrentTile().ApplyBaseLook(); });
    AnimatorTriggerButton::OnPressed.AddWhileEnabled(this, &UiManager::CheckPendingNoticesLater);
    RewardAdPopup::OnOpened.AddWhileEnabled(this, &UiManager::PrepareRewardPopupCheck);
    QuitConfirmPopup::OnOpened.AddWhileEnabled(this, &UiManager::PrepareQuitPopup);
    ListenToScreens();
}

void UiManager::ListenToScreens() {
    // A level may have changed the progress, so these take the way back that presents it; the side
    // screens below need no more than a check for offers.
    for (Event<>* afterLevel :
         {&ResultsScreen::OnFinished, &FriendRankingScreen::OnClosed, &PauseScreen::OnLeaveFinished})
        afterLevel->AddWhileEnabled(this, &UiManager::ReturnWithRefresh);
    for (Event<>* afterVisit :
         {&UpgradeShopScreen::OnEvent1, &CardSelectScreen::OnClosed, &EventLeaderboardScreen::OnClosed,
          &FriendListScreen::OnClosedByBack, &FriendListScreenAlt::OnClosedByBack})
        afterVisit->AddWhileEnabled(this, &UiManager::ReturnFromVisit);
}

void UiManager::OnDisable() {
    ScreenBase::OnDisable();
    StopWaitingForNotices();
    // Handlers on these can still be armed when the map is disabled. The events belong to other
    // classes, so a handler left behind could go on being called.
    for (EventBase* armed : std::initializer_list<EventBase*>{&ScreenCurtain::OnUncovered, &EventWindow::OnChanged,
                                                              &RewardAdPopup::OnClosed, &QuitConfirmPopup::OnClosed,
                                                              &UpdateNoticeScreen::OnClosed})
        armed->RemoveAll(this);
}

void UiManager::Start() {
    if (GameCamera::Instance) GameCamera::Instance->SetCameraEnabled(false, false, false);
    // The flag defaults to 1, so the map opens on a fresh store. Opening uses it up: the next
    // Start keeps the map closed unless something has set it again.
    if (PrefsStore::GetInt(PrefKeys::showMap, 1) == 1) {
        PrefsStore::SetInt(PrefKeys::showMap, 0);
        // Comes before Open and the summaries, as there is no open tile until the first refresh.
        RefreshLevelView();
        Open();
        PrefsStore::GetInt(PrefKeys::returnedFromLevel) != 0 ? ShowFirstSummary() : ShowSummary();
    } else {
        Close();
    }
    PrepareAds();
}

void UiManager::PrepareAds() const {
    if (!AdMediation::Exists()) return;
    const bool hasPlenty = EnergyTimer::GetInstance().GetCount() >= plentyOfEnergy;
    // Skips the ads for a player who has plenty of energy and has not played enough for rewards.
    // With 4 left and the threshold unmet nothing is prepared; with 3, or with the threshold met,
    // both placements are.
    if (hasPlenty && !RewardManager::GetInstance().IsPlayThresholdReached()) return;
    for (const char* placement : {AdPlacementNames::energy, AdPlacementNames::freeReward})
        AdMediation::GetInstance().PreparePlacement(placement);
}

void UiManager::Close() {
    ScreenBase::Close();
    // A closed map must not answer the curtain or rebuild its event tiles. The handlers from
    // OnEnable are left alone, as the ways back to the map hang on them.
    ScreenCurtain::OnUncovered.Remove(this, &UiManager::OnCurtainUncovered);
    EventWindow::OnChanged.Remove(this, &UiManager::RefreshEventTiles);
}

// The event rides on the sound, so whatever calls this for the click also reaches the listeners of
// OnButtonTapped.
void UiManager::PlayClickSound() {
    ScreenBase::PlayClickSound();
    OnButtonTapped.Raise();
}

// The keys are the names of the controls, so a button renamed without its entry does nothing here.
// Entries take the map as an argument and capture no more than an index, since the table outlives
// the map that first used it.
UiManager::ClickTable UiManager::MakeClickTable() {
    ClickTable table{
        {ObjectNames::ArenaButton(1), [](UiManager& map) { map.TriggerAndSelect(0, PlayMode::Arena); }},
        {ObjectNames::eventButton, [](UiManager& map) { map.TriggerAndSelect(0, PlayMode::Event); }},
        {ObjectNames::playButton, &UiManager::PlayCurrentStage},
        {"Shop", &UiManager::GoToShop},
        {"Friends", &UiManager::GoToFriends},
        {"EventFriends", &UiManager::GoToEventLeaderboard},
        {"Drawer", &UiManager::StopWaitingForNotices},
        {"Cards", [](UiManager& map) { map.CoverThen(&UiManager::OnCoveredToList); }},
        {"Album", [](UiManager& map) { map.CoverThen(&UiManager::OnCoveredLoadAlbum); }},
        {"Showcase", [](UiManager& map) { map.CoverThen(&UiManager::OnCoveredLoadShowcase); }},
        {"Settings", [](UiManager& map) { map.CoverThen(&UiManager::OnCoveredLoadSettings); }},
        {"FreeReward", &UiManager::OfferFreeReward},
        {"Info", [](UiManager&) { ShowInfo(); }},
        {"PreviousPage", [](UiManager& map) { map.detailsPanel->GetMissionList().PreviousPage(); }},
        {"NextPage", [](UiManager& map) { map.detailsPanel->GetMissionList().NextPage(); }},
    };
    // Names count from 1 and indices from 0: StageButton(1) selects index 0, and below, "Tab1"
    // goes to page 0.
    for (int i = 0; i < GameState::stageCount; ++i)
        table[ObjectNames::StageButton(i + 1)] = [i](UiManager& map) { map.TriggerAndSelect(i, PlayMode::Campaign); };
    for (int i = 0; i < GameState::difficultyCount; ++i)
        table["Tab" + std::to_string(i + 1)] = [i](UiManager& map) { map.detailsPanel->GetMissionList().GoToPage(i); };
    return table;
}

// The reward-grant button ("Gift") answers its own touch, by opening the reward reveal.

// While the timer runs the button says "not yet" itself.
void UiManager::OfferFreeReward() const {
    if (!FreeRewardButton::IsRewardOnOffer()) return;
    // Null when the screen is no RewardAdPopup, and then the tap does nothing.
    const Ref<RewardAdPopup> popup = ScreenManager::GetInstance().GetScreen(ScreenNames::rewardAd).As<RewardAdPopup>();
    if (popup) popup->OfferFreeReward();
}

void UiManager::ShowInfo() { ScreenManager::GetInstance().ShowScreen(ScreenNames::info); }

void UiManager::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    // Built at the first click and kept for the rest of the run, so the stage and difficulty
    // counts are read once.
    static const ClickTable table = MakeClickTable();
    // Controls without an entry are passed over silently, which lets buttons that answer their own
    // touch stay out of the table.
    if (const auto found = table.find(control.GetName()); found != table.end()) found->second(*this);
}
