/*
 * Sets up the stage, arena and event tiles and shows which of them has just opened. RebuildTiles
 * counts the finished missions, then highlights a locked tile whose requirement that count meets.
 * The highlight is a promise still to be shown: the post-level sequence reveals it, or pulses the
 * next locked stage if there is none, and leaving for a side scene clears it. At most one pulse
 * runs, tracked by pulseIndex and tilePulse together.
 */
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/social/social_hub.h"
#include "platform/animation/animation.h"
#include "platform/text/text_mesh.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/stage/leaderboard_panel.h"
#include "ui/missions/save_keys.h"
#include "ui/ui_manager.h"

namespace {

constexpr float pulseDelay = 1.5f;

}  // namespace

LevelTile& UiManager::GetTile(int index, PlayMode mode) {
    if (mode == PlayMode::Arena) return specialTiles[index];
    // The event level may exceed the number of tiles, so the last tile stands for the rest: index
    // 7 with 3 tiles gives tile 2. The other modes need an index within their list.
    if (mode == PlayMode::Event) return eventTiles[std::min(index, eventTiles.Count() - 1)];
    return stageTiles[index];
}

LevelTile& UiManager::GetCurrentTile() { return GetTile(currentStage, GameState::GetMode()); }

// An index below 0 counts as completed, so the first tile has no predecessor to wait for.
bool UiManager::IsTileCompleted(int index, PlayMode mode) { return index < 0 || GetTile(index, mode).IsCompleted(); }

std::string UiManager::ComposeStageTitle(PlayMode mode, int index) const {
    return Localization::Get(mode == PlayMode::Arena ? specialTitleKey : titleKey) + Formats::groupSeparator +
           Text::ZeroPadded(index + 1, Formats::numberDigits);
}

void UiManager::RebuildTiles() {
    // Must be current before the rebuilds below, which compare it with the value each tile asks
    // for.
    missionTotal = SaveKeys::CountMissionsDone();
    RebuildStageTiles();
    RebuildSpecialTiles();
    for (int i = 0; i < eventTiles.Count(); ++i) eventTiles[i].Init(i + 1, *this, PlayMode::Event);
}

void UiManager::RebuildStageTiles() {
    unlockedStages = 0;
    for (int i = 0; i < stageTiles.Count(); ++i) {
        stageTiles[i].Init(i + 1, *this, PlayMode::Campaign);
        // Adds 1 for an unlocked tile and 0 for a locked one.
        unlockedStages += stageTiles[i].IsUnlocked();
    }
    // Asked after the loop, because it reads the unlocked and completed states of initialised
    // tiles.
    const std::optional<int> next = FindNextLockedStage();
    if (!next || missionTotal < stageTiles[*next].GetTileValue()) return;
    stageTiles[*next].Highlight();
    // A highlighted stage already counts as open: 6 unlocked stages and a highlight give 7, so
    // RefreshLevelView may select index 6.
    ++unlockedStages;
}

void UiManager::RebuildSpecialTiles() {
    for (int i = 0; i < specialTiles.Count(); ++i) specialTiles[i].Init(i + 1, *this, PlayMode::Arena);
    // Only the first locked arena is considered, and unlike a stage it does not need the one
    // before it completed.
    const auto locked = std::ranges::find_if_not(specialTiles, &LevelTile::IsUnlocked);
    if (locked != specialTiles.end() && missionTotal >= locked->GetTileValue()) locked->Highlight();
}

// Starts at 1 because stage 0 has no stage before it. If stage 3 is completed and stage 4 locked,
// the result is 4. If stage 3 is not completed, stage 4 does not qualify, and with no other match
// the result is empty.
std::optional<int> UiManager::FindNextLockedStage() const {
    for (int i = 1; i < stageTiles.Count(); ++i) {
        if (!stageTiles[i].IsUnlocked() && stageTiles[i - 1].IsCompleted()) return i;
    }
    return {};
}

void UiManager::RefreshEventTiles() {
    for (StageSelectPanel& tile : eventTiles) tile.UpdateBadge();
    if (leaderboardPanel) leaderboardPanel->RefreshIfPending();
    // An event that begins or ends while its tile is selected changes what Play may do.
    if (!GameState::IsMode2() || !openTile) return;
    if (const Ref<EnergyPlayButton> play = FindControl(ObjectNames::playButton).As<EnergyPlayButton>())
        play->SetLevelUsable(openTile->IsPlayable());
}

List<LevelTile*> UiManager::GetRevealableTiles() {
    List<LevelTile*> tiles;
    for (LevelTile& tile : stageTiles) tiles.push_back(&tile);
    // Of the arenas only the first takes part, so that list must not be empty.
    tiles.push_back(&specialTiles.front());
    return tiles;
}

bool UiManager::AnyTileHighlighted() { return std::ranges::any_of(GetRevealableTiles(), &LevelTile::IsHighlighted); }

// Drops highlights without playing their reveal, for a departure that leaves no time for it.
void UiManager::ClearTileHighlights() {
    for (LevelTile* tile : GetRevealableTiles()) {
        if (!tile->IsHighlighted()) continue;
        tile->HideMarker();
        tile->ClearHighlight();
    }
}

// Runs a second time from the callback of PresentUnlock. A tile that is no longer highlighted by
// then, but has its mode flag set, gets its marker in that pass.
void UiManager::RevealHighlightedTiles() {
    for (const StageMapTile& tile : stageTiles) {
        if (tile.IsHighlighted()) AnnounceStage(tile.level);
    }
    for (LevelTile* tile : GetRevealableTiles()) {
        if (tile->IsHighlighted()) {
            // The second pass, once the effect is over, gives the tile its marker.
            tile->PresentUnlock(revealEffect, [this] { RevealHighlightedTiles(); });
        } else if (tile->GetModeFlag()) {
            tile->PlaceMarker(markerPrefab);
        }
    }
}

void UiManager::AnnounceStage(int level) {
    bannerText->SetText(Localization::Get("map.unlocked") + Formats::groupSeparator +
                        Text::ZeroPadded(level, Formats::numberDigits));
    PlayBanner(true);
    PrefsStore::SetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, level), 0);
    SocialHub::GetInstance().ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, true);
}

void UiManager::PlayBanner(bool show) {
    // There is nothing to hide unless the banner is up. Showing it again is allowed and plays the
    // clip from its start.
    if (!show && !bannerShown) return;
    const std::string& clip = (show ? bannerInClip : bannerOutClip)->GetName();
    bannerAnimation->Rewind(clip);
    bannerAnimation->Play(clip);
    bannerShown = show;
}

void UiManager::PulseNextLockedTile() {
    const std::optional<int> next = FindNextLockedStage();
    if (!next) return;
    // Ends an older pulse first. Overwriting tilePulse while it ran would leave a coroutine that
    // nothing could stop.
    StopTilePulse();
    pulseIndex = next;
    tilePulse = StartCoroutine(stageTiles[*next].BlinkBlinkTarget(pulseDelay));
}

void UiManager::StopTilePulse() {
    if (!pulseIndex) return;
    StopCoroutine(tilePulse);
    // The blink may be stopped while its target is hidden, so the target is shown again here.
    stageTiles[*pulseIndex].ShowBlinkTarget();
    pulseIndex.reset();
}
