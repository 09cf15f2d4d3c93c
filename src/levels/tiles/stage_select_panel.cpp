#include "levels/tiles/stage_select_panel.h"

#include "foundation/game_config.h"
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
    UpdateBadge();
}

void StageSelectPanel::UpdateBadge() {
    const bool isReached = owner->GetUnlockedStageCount() > hiddenUpToStages;
    root->GetGameObject().SetActive(isReached);
    unlocked = isReached && SocialHub::IsSignedIn() && HasEnoughFriends();
    eventOpen = EventWindow::Exists() && EventWindow::GetInstance().IsActive();
    Refresh();
}

bool StageSelectPanel::CanEnterEvent() const { return unlocked && eventOpen && EventWindow::GetInstance().CanShow(); }

void StageSelectPanel::SetOpen(bool value) {
    SetParticlesPlaying(value && unlocked);
    if (value) SetModeFlag(false);
    open = value;
    Refresh();
}

const LevelTile::Look& StageSelectPanel::GetLook() const {
    return !unlocked ? lockedLook : eventOpen ? unlockedLook : waitingLook;
}

void StageSelectPanel::Refresh() {
    PaintFaceWith(!unlocked ? *lockedColor : eventOpen ? *eventColor : *unlockedColor);
    ShowLook(GetLook(), {&lockedLook, &unlockedLook, &waitingLook});
    if (!unlocked || PrefsStore::GetInt(PrefKeys::EventUnlockDue(level), 1) != 1) return;
    PlaceMarker(owner->markerPrefab);
    SetModeFlag(true);
    PrefsStore::SetInt(PrefKeys::EventUnlockDue(level), 0);
}
