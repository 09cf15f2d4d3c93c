/*
 * Shows one of three tabs for the selected stage and tells listeners when to choose again. Refresh
 * fills the texts, with missions for an unlocked tile and the unlock condition for a locked one,
 * while OpenTabWithSound and SelectTab switch the views. The views' hidden events are passed on as
 * OnViewChanged, and refreshEnabled tells whether tabs may be refreshed at the moment. The locked
 * view and the leaderboard are optional, hence the null checks; the mission list is required.
 */
#include "screens/stage/stage_details_panel.h"

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "platform/audio/audio_source.h"
#include "platform/text/text_mesh.h"
#include "screens/popups/info_popup.h"
#include "screens/stage/leaderboard_panel.h"
#include "ui/missions/paged_view_base.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(StageDetailsPanel);

void StageDetailsPanel::Describe(Schema& schema) {
    schema.Field("unlockReadyKey", unlockReadyKey);
    schema.Field("unlockNeedKey", unlockNeedKey);
    schema.Field("unlockNeedMoreKey", unlockNeedMoreKey);
    schema.Field("tabSound", tabSound).Required();
    schema.Field("missionList", missionList).Required();
    schema.Field("unlockText", unlockText).Required();
    schema.Field("lockedTitleText", lockedTitleText).Required();
    schema.Field("titleTexts", titleTexts);
    schema.Field("bestScoreTexts", bestScoreTexts);
    schema.Field("lockedView", lockedView);
    schema.Field("leaderboard", leaderboard);
}

void StageDetailsPanel::Awake() {
    for (Event<>* event : {&missionList->OnEventB, &missionList->OnEventA})
        event->Add(this, [this] { OnViewChanged.Raise(); });
    if (lockedView) FollowView(*lockedView);
    if (leaderboard) FollowView(*leaderboard->panelView);
}

void StageDetailsPanel::FollowView(ShowHideTransition& view) {
    view.OnHidden.Add(this, [this] { OnViewChanged.Raise(); });
    // Once either view has been shown, selections are reported until the next OnEnable clears the
    // flag.
    view.OnShown.Add(this, [this] { reportsSelections = true; });
}

void StageDetailsPanel::OnEnable() {
    reportsSelections = false;
    InfoPopup::OnOpened.AddWhileEnabled(this, [this] { refreshEnabled = false; });
    InfoPopup::OnClosed.AddWhileEnabled(this, [this] { refreshEnabled = true; });
    UiManager::OnViewRefreshed.AddWhileEnabled(this, &StageDetailsPanel::OnMapRefreshed);
    UiManager::OnPageSelected.AddWhileEnabled(this, [this] {
        if (reportsSelections) OnStageReselected.Raise();
    });
}

void StageDetailsPanel::OnMapRefreshed() {
    // The answer to this sets the pages up afresh, which would silence a tab that was calling already.
    OnViewChanged.Raise();
    // OnViewChanged goes out even while refreshing is off; only the tabs' own refresh depends on
    // the flag.
    if (refreshEnabled) missionList->RefreshTabs();
}

void StageDetailsPanel::Refresh(UiManager& map, LevelTile& tile, int index, PlayMode mode) {
    // Event mode leaves the texts as they are.
    if (mode == PlayMode::Event) return;
    if (tile.IsUnlocked()) return ShowMissions(map, tile, index, mode);
    unlockText->SetText(ComposeUnlockLine(map, tile, index, mode));
    lockedTitleText->SetText(map.ComposeStageTitle(mode, index));
}

void StageDetailsPanel::ShowMissions(UiManager& map, LevelTile& tile, int index, PlayMode mode) {
    missionList->Setup(tile, GameState::GetLevelSetting());
    for (const Ref<TextMesh>& text : titleTexts) text->SetText(map.ComposeStageTitle(mode, index));
    // Stored scores count stages from 1, so index 0 reads the entry for stage 1. A stage without
    // an entry falls back to a score of 0.
    const std::string best =
        TextUtil::FormatScore(PrefsStore::GetScrambledInt(PrefKeys::BestScore(mode, index + 1), 0));
    for (const Ref<TextMesh>& text : bestScoreTexts) text->SetText(best);
}

// A tile value of 30 against a total of 25 gives 5 for the text; a total of 30 or more gives the
// ready line, which takes no number. The wording around the 5 depends on the tile before, so index
// 4 asks about index 3.
std::string StageDetailsPanel::ComposeUnlockLine(UiManager& map, const LevelTile& tile, int index,
                                                 PlayMode mode) const {
    const int needed = tile.GetTileValue() - map.GetTotalMissions();
    if (needed <= 0) return Localization::Get(unlockReadyKey);
    return Text::Format(Localization::Get(map.IsTileCompleted(index - 1, mode) ? unlockNeedMoreKey : unlockNeedKey),
                        needed);
}

void StageDetailsPanel::OpenTabWithSound(LevelTile& tile, Tab tab) {
    missionList->SetVisible(tab == Tab::Missions);
    if (tab != Tab::Missions) missionList->HideAllMarkers();
    if (lockedView) lockedView->Show(tab == Tab::Locked);
    // Only a tile that is a StageSelectPanel can have its leaderboard shown; for another kind of
    // tile, or another tab, the pointer is null and the panel is hidden.
    auto* event = tab == Tab::Leaderboard ? dynamic_cast<StageSelectPanel*>(&tile) : nullptr;
    if (leaderboard) event ? leaderboard->ShowForNode(*event) : leaderboard->HidePanel();
    // False until Start has run, so a tab opened earlier makes no sound.
    if (playTabSound) tabSound->Play();
}

void StageDetailsPanel::SelectTab(Tab tab) {
    // Each view that hides would have the map open a tab in the middle of this.
    const bool wasEnabled = std::exchange(refreshEnabled, false);
    missionList->ShowImmediate(tab == Tab::Missions);
    if (tab != Tab::Missions) missionList->HideAllMarkers();
    if (lockedView) lockedView->ShowImmediate(tab == Tab::Locked);
    if (leaderboard) leaderboard->SetShownImmediate(tab == Tab::Leaderboard);
    // Puts back the earlier value instead of true, so if a popup had switched refreshing off, it
    // stays off.
    refreshEnabled = wasEnabled;
}

// The mission list and the locked view are asked to hide only when they are showing; the
// leaderboard panel is asked regardless.
void StageDetailsPanel::HideAll() {
    if (missionList->IsVisibleInHierarchy()) {
        missionList->HideAllMarkers();
        missionList->SetVisible(false);
    }
    if (lockedView && lockedView->IsVisible()) lockedView->Show(false);
    if (leaderboard) leaderboard->HidePanel();
}

void StageDetailsPanel::SetListMode(bool show) { missionList->ShowFrame(show); }

void StageDetailsPanel::ShowMissionList() { missionList->SetVisible(true); }

void StageDetailsPanel::ForwardToMissionList(bool playSound, const LevelTile& tile) {
    missionList->UpdateTabs(tile, GameState::GetLevelSetting(), playSound);
}

bool StageDetailsPanel::ForwardToCurrentGroup(LevelTile& tile, int index) {
    return missionList->RevealNextNewMission(tile, index);
}

PagedViewBase& StageDetailsPanel::GetMissionList() const { return *missionList; }
