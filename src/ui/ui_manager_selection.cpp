/*
 * Keeps one map tile selected and the stored game state in step with it. MoveSelection changes the
 * open tile, the stage index and the mode together, then PresentSelection scrolls the map, stores
 * the level of an unlocked tile and tells the listeners. The isRefresh flag marks a selection
 * restored by RefreshLevelView, which jumps to the tile, while a tap glides there. A locked tile
 * can be selected to read its details, so StoreNextLevel replaces it with an open stage before
 * another scene loads.
 */
#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/animation/animator.h"
#include "progression/event_window.h"
#include "screens/hangar/item_status_panel.h"
#include "screens/stage/stage_details_panel.h"
#include "ui/map/map_scroller.h"
#include "ui/ui_manager.h"

using Tab = StageDetailsPanel::Tab;

void UiManager::RefreshLevelView() {
    OnViewRefreshing.Raise(*this);
    // Comes first because it counts unlockedStages, which the fallback below needs.
    RebuildTiles();
    // The prologue has no tile, and neither has a level number left over from another mode.
    const int lastIndex = (GameState::IsMode1() ? specialTiles.Count() : stageTiles.Count()) - 1;
    // Level 0 gives index 0, and level 45 with 30 tiles gives 29. The tile list must not be empty,
    // as clamp needs an upper bound no lower than 0.
    currentStage = std::clamp(GameState::GetLevel() - 1, 0, lastIndex);
    // SelectSpecial refuses the campaign and, on a refresh, a locked tile. Outside mode 0 the
    // fallback is then the last open stage: 7 unlocked stages select index 6.
    if (!SelectSpecial(currentStage, GameState::GetMode(), true))
        SelectLevel(GameState::IsMode0() ? currentStage : unlockedStages - 1, true);
    if (itemPanel) itemPanel->Refresh();
    // This function runs again on later returns to the map, so the handler must not be added
    // twice.
    EventWindow::OnChanged.AddUnique(this, &UiManager::RefreshEventTiles);
    OnViewRefreshed.Raise(*this);
}

void UiManager::TriggerAndSelect(int index, PlayMode mode) {
    mapAnimator->SetTrigger("Select");
    if (mode == PlayMode::Campaign) {
        SelectLevel(index, false);
    } else {
        SelectSpecial(index, mode, false);
    }
}

void UiManager::SelectLevel(int index, bool isRefresh) {
    StageMapTile& tile = stageTiles[index];
    if (!tile.IsUnlocked() && pulseIndex == index) StopTilePulse();
    // A locked stage moves the selection too. An unlocked one moves it only within the count: with
    // 5 unlocked, index 6 is presented but the selection stays where it was.
    if (!tile.IsUnlocked() || index < unlockedStages) MoveSelection(index, PlayMode::Campaign);
    PresentSelection(tile, isRefresh);
}

bool UiManager::SelectSpecial(int index, PlayMode mode, bool isRefresh) {
    if (mode == PlayMode::Campaign) return false;
    // A tapped arena is chosen locked or not, as a stage is, so that the details say what it still needs.
    const bool mayBeLocked = mode == PlayMode::Arena && !isRefresh;
    if (!mayBeLocked && !GetTile(index, mode).IsUnlocked()) return false;
    // An event ignores the given index and takes the event's own level: level 3 selects index 2.
    MoveSelection(mode == PlayMode::Event ? EventWindow::GetInstance().GetLevel() - 1 : index, mode);
    // The mode and the level number name the scene that the next launch opens, whose map then chooses an open stage.
    if (!GetCurrentTile().IsUnlocked()) GameState::SetLevel(currentStage + 1);
    // Stores the level itself when the tile is unlocked, so the line above has to cover just the
    // locked case.
    PresentSelection(GetCurrentTile(), isRefresh);
    return true;
}

void UiManager::MoveSelection(int index, PlayMode mode) {
    LevelTile& tile = GetTile(index, mode);
    // The first selection of a flagged, unlocked tile clears its flag and puts the banner away.
    if (tile.IsUnlocked() && tile.GetModeFlag()) {
        tile.SetModeFlag(false);
        PlayBanner(false);
    }
    // The old tile closes before the new one opens, so selecting the same tile again leaves it
    // open.
    if (openTile) openTile->SetOpen(false);
    openTile = &tile;
    currentStage = index;
    GameState::SetMode(mode);
    tile.SetOpen(true);
    ResetDetailsPanel();
}

// Needs the index and mode that MoveSelection sets, since GetCurrentTile reads both. The map
// scrolls to the current tile while listeners get the tapped one, and the two differ when
// SelectLevel left the selection in place.
void UiManager::PresentSelection(LevelTile& selected, bool isRefresh) {
    const LevelTile& current = GetCurrentTile();
    isRefresh ? mapScroller->JumpTo(current.GetLocalPosition()) : mapScroller->GlideTo(current.GetLocalPosition());
    if (current.IsUnlocked()) GameState::SetLevel(currentStage + 1);
    OnPageSelected.Raise(*this, selected);
}

void UiManager::StoreNextLevel() {
    LevelTile& tile = GetCurrentTile();
    if (tile.IsUnlocked()) return GameState::SetLevel(currentStage + 1);
    if (!GameState::IsMode0()) tile.SetOpen(false);
    GameState::SetMode(PlayMode::Campaign);
    // The count is also the number of the last open stage, so 7 open stages store level 7 with no
    // 1 added.
    GameState::SetLevel(unlockedStages);
}

void UiManager::RefreshDetails() { detailsPanel->Refresh(*this, GetCurrentTile(), currentStage, GameState::GetMode()); }

void UiManager::RefreshDetailsTab() {
    LevelTile& tile = GetCurrentTile();
    // Mode 2 shows the leaderboard whether or not its tile is unlocked.
    const Tab tab = GameState::IsMode2() ? Tab::Leaderboard : tile.IsUnlocked() ? Tab::Missions : Tab::Locked;
    detailsPanel->OpenTabWithSound(tile, tab);
    detailsPanel->SetListMode(tab == Tab::Missions);
}

void UiManager::ResetDetailsPanel() {
    detailsPanel->HideAll();
    detailsPanel->SetListMode(false);
}

void UiManager::ApplySavedDifficulty() {
    // Does nothing before a first selection, or while a summary or popup has the panel frozen.
    if (!openTile || !detailsPanel->IsRefreshEnabled()) return;
    GameState::SetLevelSetting(PrefsStore::GetInt(PrefKeys::ChosenDifficulty(GameState::GetMode(), currentStage)));
    RefreshDetails();
    RefreshDetailsTab();
}
