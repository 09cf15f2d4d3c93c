/*
 * Runs the tile of an event, which unlocks once enough stages are unlocked, the player is signed
 * in and enough friends are known. UpdateBadge works out these conditions and whether the event is
 * active, and Refresh turns them into the face colour, the look, the caption of what is needed and
 * the marker. Opening or closing the tile goes through Refresh as well, but with the conditions as
 * UpdateBadge last left them.
 */
#include "levels/tiles/stage_select_panel.h"

#include "foundation/game_config.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/social/social_hub.h"
#include "progression/event_window.h"
#include "ui/color_holder.h"
#include "ui/ui_manager.h"

bool StageSelectPanel::HasEnoughFriends() {
    return FriendScoreStore::GetInstance().GetOtherPlayerCount() >= GameConfig::GetInstance().friendsNeeded;
}

void StageSelectPanel::Describe(Schema& schema) {
    LevelTile::Describe(schema);
    schema.Field("hiddenUpToStages", hiddenUpToStages);
    schema.Field("lockedColor", lockedColor).Required();
    schema.Field("unlockedColor", unlockedColor).Required();
    schema.Field("eventColor", eventColor).Required();
}

void StageSelectPanel::Init(int newLevel, UiManager& newOwner, PlayMode newMode) {
    LevelTile::Init(newLevel, newOwner, newMode);
    waitingLook = FindLook("Waiting");
    FollowButton();
    FollowSignIn();
    UpdateBadge();
}

// The handlers are the map's, a component's, so they go with it; it decides afresh for every event tile.
void StageSelectPanel::FollowSignIn() {
    // Each event tile's Init comes through here with its map, so AddUnique keeps a second tile
    // from adding the same handler again.
    UiManager* map = &*owner;
    SocialHub::OnSignedIn.AddUnique(map, &UiManager::RefreshEventTiles);
    SocialHub::OnSignedOut.AddUnique(map, &UiManager::RefreshEventTiles);
    FriendScoreStore::OnGameCenterFriendsUpdated.AddUnique(map, &UiManager::RefreshEventTiles);
    FriendScoreStore::OnFacebookFriendsUpdated.AddUnique(map, &UiManager::RefreshEventTiles);
    FriendScoreStore::OnGameCenterSignedOut.AddUnique(map, &UiManager::RefreshEventTiles);
    FriendScoreStore::OnFacebookLoggedOut.AddUnique(map, &UiManager::RefreshEventTiles);
}

void StageSelectPanel::UpdateBadge() {
    // The limit itself still hides the tile: with a value of 10, it appears at 11 unlocked stages.
    const bool isReached = owner->GetUnlockedStageCount() > hiddenUpToStages;
    root->GetGameObject().SetActive(isReached);
    unlocked = isReached && SocialHub::IsSignedIn() && HasEnoughFriends();
    eventOpen = EventWindow::Exists() && EventWindow::GetInstance().IsActive();
    Refresh();
}

// `eventOpen` is true only if the window existed at the last UpdateBadge, so it is tested before
// GetInstance is used.
bool StageSelectPanel::CanEnterEvent() const { return unlocked && eventOpen && EventWindow::GetInstance().CanShow(); }

void StageSelectPanel::SetOpen(bool value) {
    SetParticlesPlaying(value && unlocked);
    if (value) SetModeFlag(false);
    // Has to be set before Refresh, since ShowLook reads it to choose between the open and closed
    // child.
    open = value;
    Refresh();
}

const LevelTile::Look& StageSelectPanel::GetLook() const {
    return !unlocked ? lockedLook : eventOpen ? unlockedLook : waitingLook;
}

void StageSelectPanel::ShowNeeds() const {
    const Ref<GameObject> needs = FindPart("Needs");
    if (!needs) return;
    // Signing in is asked for first, and friends only after that. Too few stages also leave a key
    // set, but then UpdateBadge has switched the whole tile off.
    const char* key = unlocked ? nullptr : !SocialHub::IsSignedIn() ? "map.eventNeedsSignIn" : "map.eventNeedsFriends";
    needs->SetActive(key != nullptr);
    for (const char* named : {"Name", "Plate"}) {
        if (const Ref<GameObject> part = FindPart(named)) part->SetActive(key == nullptr);
    }
    const Ref<LocalizedText> caption = needs->GetComponentInChildren<LocalizedText>(Search::IncludeInactive);
    if (!key || !caption) return;
    caption->SetText(Text::Format(Localization::Get(key), GameConfig::GetInstance().friendsNeeded));
    caption->FitToBounds();
}

void StageSelectPanel::Refresh() {
    PaintFaceWith(!unlocked ? *lockedColor : eventOpen ? *eventColor : *unlockedColor);
    ShowLook(GetLook(), {&lockedLook, &unlockedLook, &waitingLook});
    ShowNeeds();
    // A missing entry reads as 1, so the first refresh that finds the tile unlocked places the
    // marker, and the 0 stored below keeps later ones from repeating it.
    if (!unlocked || PrefsStore::GetInt(PrefKeys::EventUnlockDue(level), 1) != 1) return;
    // Placed before the flag is set, so that SetModeFlag switches on the new marker.
    PlaceMarker(owner->markerPrefab);
    SetModeFlag(true);
    PrefsStore::SetInt(PrefKeys::EventUnlockDue(level), 0);
}
