/*
 * Turns ranked records into rows, watches for a tap on one of them, and runs the delayed actions
 * behind the buttons. A subclass fills entries and starts RankAndBuild, which ranks and trims them
 * and calls the subclass's BuildRows, the user of ClearRows, PlaceRows and PlaceHint. The members
 * rows, rowsById and localRowIndex describe the same set of rows and have to change together.
 * Leaving goes through the screen curtain: a handler is queued, the curtain covers the screen, and
 * only then does the screen close.
 */
#include "screens/friends/friend_list_base.h"

#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "foundation/loading/scene_loader.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/version_checker.h"
#include "online/device/native_utils.h"
#include "online/friends/friend_score_store.h"
#include "online/notifications/push_registration.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/texture.h"
#include "platform/physics/collider.h"
#include "platform/services/share_plugin.h"
#include "platform/text/text_mesh.h"
#include "progression/achievement_tracker.h"
#include "screens/social/social_cards_screen.h"
#include "ui/color_holder.h"
#include "ui/lists/list_row_view.h"
#include "ui/lists/scroll_list.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"
#include "ui/ui_manager.h"

namespace {

/// Lets the click be heard before a view of the service covers the game.
constexpr float viewDelay = 0.5f;
constexpr float internetPollSeconds = 0.1f;
/// The control whose animations restart once the rows are there.
constexpr int restartedControl = 10;

FriendScoreStore& Store() { return FriendScoreStore::GetInstance(); }

}  // namespace

void FriendListBase::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("rowPrefab", rowPrefab).Required();
    schema.Field("rowParent", rowParent).Required();
    schema.Field("list", list).Required();
    schema.Field("highlightColor", highlightColor).Required();
    schema.Field("notificationBadges", notificationBadges);
    schema.Field("windowSize", windowSize);
    schema.Field("notificationPrompt", notificationPrompt).Required();
    schema.Field("tapThreshold", tapThreshold);
    schema.Field("offlineTextKey", offlineTextKey);
    schema.Field("noFriendsTextKey", noFriendsTextKey);
    schema.Field("loadingObject", loadingObject).Required();
    schema.Field("messagePanel", messagePanel).Required();
    schema.Field("messageText", messageText).Required();
    schema.Field("closeDelay", closeDelay);
    schema.Field("hintBubble", hintBubble).Required();
    schema.Field("hintPosition", hintPosition);
}

void FriendListBase::OnEnable() {
    ScreenBase::OnEnable();
    list->OnTapped.AddWhileEnabled(this, &FriendListBase::OnListTouchReleased);
    UiManager::OnLeaveAfterCover17.AddWhileEnabled(this, &FriendListBase::OpenFromMap);
    SocialCardsScreen::OnDismissedToFriendList.AddWhileEnabled(this, &FriendListBase::OpenFromMap);
}

void FriendListBase::Start() { Close(); }

void FriendListBase::OpenFromMap() {
    // Opens while the curtain still covers the screen, so the view is set up before it is seen.
    // Opening may also arm the prompt on OnUncovered, and that handler has to be in place before
    // the curtain lifts.
    Open();
    ScreenCurtain::GetInstance().Show(false);
}

// Showing either the loading sign or the message panel hides the other, while hiding one leaves
// the other as it was.
void FriendListBase::ShowLoading(bool show) {
    loadingObject->SetActive(show);
    if (show) messagePanel->SetActive(false);
}

void FriendListBase::ShowMessagePanel(bool show) {
    messagePanel->SetActive(show);
    if (show) loadingObject->SetActive(false);
}

void FriendListBase::SetNotificationBadge(bool on) {
    for (const Ref<GameObject>& badge : notificationBadges) {
        if (badge) badge->SetActive(false);
    }
    if (notificationBadges[0]) notificationBadges[0]->SetActive(on);
}

// The prompt opens by itself once, from the second visit on.

void FriendListBase::ArmAutomaticPrompt() {
    // Once the prompt has been seen, the count stops growing too. Until then openings is the
    // number before this visit: 0 on the first, so nothing is armed. AddUnique keeps one handler
    // if the screen opens again before the curtain lifts.
    if (PrefsStore::GetInt(PrefKeys::pushPromptSeen) != 0) return;
    const int openings = PrefsStore::GetInt(PrefKeys::friendListOpenCount);
    PrefsStore::SetInt(PrefKeys::friendListOpenCount, PrefsStore::AddToCount(openings));
    if (openings > 0) ScreenCurtain::OnUncovered.AddUnique(this, &FriendListBase::OnUncoveredForPrompt);
}

void FriendListBase::OnUncoveredForPrompt() {
    ScreenCurtain::OnUncovered.Remove(this, &FriendListBase::OnUncoveredForPrompt);
    ShowPrompt();
}

void FriendListBase::ShowPrompt() {
    // Marked on every showing, so opening the prompt by its button also uses up the automatic one.
    PrefsStore::SetInt(PrefKeys::pushPromptSeen, 1);
    notificationPrompt->SetVisible(true);
}

void FriendListBase::HidePrompt() { notificationPrompt->SetVisible(false); }

void FriendListBase::AskForNotifications() {
    PrefsStore::SetInt(PrefKeys::pushAccepted, 1);
    if (!NativeUtils::CheckNotificationsShown()) {
        HidePrompt();
        return SetNotificationBadge(false);
    }
    StartCoroutine(CloseAfterDelay());
}

// The rows.

void FriendListBase::GetWindow(int count, int local, int windowSize, int& first, int& last) {
    first = 0;
    last = count - 1;
    // The whole list stays when the player is absent, when it has at most windowSize + 1 entries,
    // or when the player is among the first windowSize. An empty list gives first 0 and last -1.
    if (local < 0 || count - 1 <= windowSize || local < windowSize) return;
    // The window ends one entry below the player. With 30 entries, a window of 10 and local 15 it
    // is 7 to 16, ten rows; with local 29 the end is cut to 29 and it is 21 to 29, nine rows.
    first = Mathf::Clamp(local - windowSize + 2, 0, count - 1);
    last = Mathf::Clamp(local + 1, 0, count - 1);
}

Shared<FriendRecord> FriendListBase::MakeLonePlayer() {
    std::string id, name;
    if (FacebookService::IsSessionValid()) {
        id = FacebookService::GetUserId();
        name = FacebookService::GetUserName();
    } else if (SocialHub::IsSignedIn()) {
        id = SocialHub::GetInstance().GetPlayerId();
        name = SocialHub::GetInstance().GetPlayerAlias();
    } else {
        return nullptr;
    }
    return FriendRecord::ConstructRanked(true, std::move(id), std::move(name), "",
                                         FriendScoreStore::ComputeLocalScore(), 1);
}

Routine FriendListBase::RankAndBuild() {
    co_await NextFrame{};
    int local = -1;
    // Ranks are written before the cut, so a row keeps its place in the full list: the player at
    // index 15 shows rank 16 even when the window starts at 7. The loop stops at the player, and
    // the entries after keep the rank they came with.
    for (int i = 0; i < entries.Count() && local < 0; ++i) {
        entries[i]->rank = i + 1;
        if (Store().IsLocalPlayerId(entries[i]->id)) local = i;
    }
    int first = 0, last = 0;
    GetWindow(entries.Count(), local, windowSize, first, last);
    // Last is inclusive, hence the + 1. It also makes the range empty when last is -1, as after a
    // reset during the wait above.
    entries = FriendList(entries.begin() + first, entries.begin() + last + 1);
    BuildRows(entries);
    if (localRowIndex >= 0) list->ScrollToIndex(localRowIndex);
    if (controls.HasIndex(restartedControl) && controls[restartedControl] &&
        controls[restartedControl]->GetGameObject().IsActiveSelf()) {
        controls[restartedControl]->GetGameObject().SetActive(false);
        controls[restartedControl]->GetGameObject().SetActive(true);
    }
}

// Both containers are emptied with the objects: rows would otherwise refer to destroyed views, and
// PlaceRows would skip each id still in rowsById.
void FriendListBase::ClearRows() {
    for (const Ref<ListRowView>& row : rows) Destroy(row->GetGameObject());
    rows.clear();
    rowsById.clear();
}

Vector3 FriendListBase::PlaceRows(const FriendList& shown) {
    // Rows run downward from the prefab's height. From y 0 with a spacing of 50, three rows stand
    // at 0, -50 and -100, and -150 is returned.
    Vector3 place{0, rowPrefab->GetLocalPosition().y, 0};
    for (int i = 0; i < shown.Count(); ++i) {
        const FriendRecord& entry = *shown[i];
        if (entry.id.empty() || rowsById.Contains(entry.id)) continue;
        ListRowView& row = *Instantiate(rowPrefab);
        rows.push_back(row);
        row.GetTransform().SetParent(rowParent, Keep::LocalPose);
        row.SetLocalPosition(place);
        place -= Vector3::up * list->GetSpacing();
        rowsById[entry.id] = row;
        row.Setup(entry.rank, entry.name, entry.GetShownScore(), (i + 1) % 2, entry.id);
        if (entry.picture) row.SetIcon(entry.picture);
        const bool isPlayer = Store().IsLocalPlayerId(entry.id);
        row.SetMarkerActive(isPlayer);
        if (!isPlayer) continue;
        row.SetNameColor(highlightColor->color);
        row.SetValueColor(highlightColor->color);
        // Counted in rows, not entries: if the player is entry 2 and entry 1 was skipped, the
        // player's row index is 1.
        localRowIndex = rows.Count() - 1;
    }
    return place;
}

void FriendListBase::PlaceHint() {
    if (entries.Count() < 2 || PrefsStore::GetInt(PrefKeys::friendRowHintDue, 1) != 1) return;
    // The row above the player, or the one below when the player is at the top: index 5 gives 4,
    // and 0 gives 1. Without the player, -1 gives 0. The index check that follows covers entries
    // that got no row.
    const int neighbour = localRowIndex < 1 ? localRowIndex + 1 : localRowIndex - 1;
    if (!rows.HasIndex(neighbour)) return;
    hintBubble->SetActive(true);
    const Ref<Transform> anchor = rows[neighbour]->GetValueTransform();
    hintBubble->GetTransform().SetParent(anchor ? anchor : rows[neighbour]->GetTransform(), Keep::LocalPose);
    hintBubble->GetTransform().SetLocalPosition(hintPosition);
}

void FriendListBase::PutHintAway() {
    // The bubble hangs under a row, and ClearRows destroys rows, so it goes back to the screen
    // before a rebuild.
    hintBubble->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    hintBubble->SetActive(false);
}

// Picking a friend.

void FriendListBase::OnListTouchReleased(ScrollList& touched, int, Camera& camera, Vector3 position) {
    if (!IsFriendTapWanted() || touched.GetDragDistance() > tapThreshold) return;
    const Ray ray = camera.ScreenPointToRay(position);
    for (const Ref<ListRowView>& row : rows) {
        // Hidden rows can stay in the list until the next ClearRows, and the player's own row
        // opens nothing.
        if (!row->GetGameObject().IsActiveSelf() || Store().IsLocalPlayerId(row->GetRecordId())) continue;
        const Ref<Collider> collider = row->GetComponent<Collider>();
        if (!collider || !collider->Raycast(ray)) continue;
        if (HidesHintBeforeTap()) {
            PutHintAway();
            PrefsStore::SetInt(PrefKeys::friendRowHintDue, 0);
        }
        RaiseFriendTapped(row->GetRecordId(), row->GetText());
        PutHintAway();
        PrefsStore::SetInt(PrefKeys::friendRowHintDue, 0);
        ScreenCurtain::OnCovered.AddUnique(this, &FriendListBase::OnCoveredForCards);
        ScreenCurtain::GetInstance().Show(true);
        return;
    }
}

void FriendListBase::OnCoveredForCards() {
    ScreenCurtain::OnCovered.Remove(this, &FriendListBase::OnCoveredForCards);
    Close();
    RaiseFriendCardsRequested();
}

// Leaving.

void FriendListBase::CoverThen(void (FriendListBase::*afterCover)()) {
    StopAllCoroutines();
    // A second press before the cover replaces the step: AddUnique keeps a single handler, and
    // just the last step runs.
    coveredStep = afterCover;
    ScreenCurtain::OnCovered.AddUnique(this, &FriendListBase::OnCovered);
    ScreenCurtain::GetInstance().Show(true);
}

void FriendListBase::OnCovered() {
    ScreenCurtain::OnCovered.Remove(this, &FriendListBase::OnCovered);
    (this->*coveredStep)();
}

void FriendListBase::LeaveScene() {
    Close();
    SceneLoader::GetInstance().RequestLoad(true);
    ScreenCurtain::GetInstance().Show(false);
}

void FriendListBase::LeaveByBack() {
    // Unlike LeaveScene, this does not lift the curtain. Listeners of the event find the list
    // already closed.
    Close();
    RaiseClosedByBack();
}

// The routines behind the buttons.

Routine FriendListBase::ReportScoresAndShowLeaderboard() {
    SocialHub& hub = SocialHub::GetInstance();
    if (hub.IsAuthenticated()) {
        hub.ReportScore(FriendScoreStore::ComputeLocalScore(), LeaderboardIds::totalScore, false);
        for (int stage = 1; stage <= GameState::stageCount; ++stage) {
            // A negative best is not sent, while a best of 0 is.
            const int best = SocialIdentity::GetStageBest(stage);
            if (best >= 0) hub.ReportScore(best, LeaderboardIds::Stage(stage), false);
        }
    }
    co_await WaitForSeconds{viewDelay};
    hub.ShowLeaderboard(LeaderboardIds::totalScore);
}

Routine FriendListBase::ShowAchievementsDelayed() {
    AchievementTracker::GetInstance().ReportAllDone();
    co_await WaitForSeconds{viewDelay};
    SocialHub::GetInstance().ShowAchievements();
}

Routine FriendListBase::ShowDashboardDelayed() {
    co_await WaitForSeconds{viewDelay};
    SocialHub::GetInstance().SubmitStatsSignedIn();
}

// A double click would otherwise share twice, and say twice where the invitation went.
void FriendListBase::ShareInvitation() {
    // The two tests cover one share between them: the coroutine runs during the delay and ends
    // with ShareItem, and the flag holds from there until an answer.
    if (sharing.IsRunning() || isAwaitingShare) return;
    sharing = StartCoroutine(ShareDelayed());
}

Routine FriendListBase::ShareDelayed() {
    co_await WaitForSeconds{viewDelay};
    // Set after the wait, because StopAllCoroutines may end the routine during it, and a flag set
    // earlier would then block further shares.
    isAwaitingShare = true;
    SharePlugin::OnFinished.AddUnique(this, &FriendListBase::OnShareFinished);
    SharePlugin::OnFailed.AddUnique(this, &FriendListBase::OnShareFailed);
    SharePlugin::OnCancelled.AddUnique(this, &FriendListBase::StopAwaitingShare);
    NativeUtils::ShareItem(Localization::Get("friends.mailBody"));
}

// A sheet shows where the text went; the clipboard shows nothing, so the game says it.
void FriendListBase::OnShareFinished(const std::string& activity) {
    StopAwaitingShare();
    if (activity != SharePlugin::clipboardActivity) return;
    NativeUtils::ShowAlert(Localization::Get("friends.copiedTitle"), Localization::Get("friends.copied"),
                           {Localization::Get("ui.ok")});
}

// The system's reason is for the log; the player is told what it means here.
void FriendListBase::OnShareFailed(const std::string&) {
    StopAwaitingShare();
    NativeUtils::ShowAlert(Localization::Get("friends.notCopiedTitle"), Localization::Get("friends.notCopied"),
                           {Localization::Get("ui.ok")});
}

void FriendListBase::StopAwaitingShare() {
    isAwaitingShare = false;
    SharePlugin::OnFinished.Remove(this, &FriendListBase::OnShareFinished);
    SharePlugin::OnFailed.Remove(this, &FriendListBase::OnShareFailed);
    SharePlugin::OnCancelled.Remove(this, &FriendListBase::StopAwaitingShare);
}

Routine FriendListBase::CloseAfterDelay() {
    InputLayer::SetTouchEnabled(false);
    co_await WaitForSeconds{closeDelay};
    if (PushRegistration::Instance) PushRegistration::Instance->RegisterForPush();
    HidePrompt();
    SetNotificationBadge(false);
    // Exactly one of the two raises runs; the subclass chooses whether its listeners act before
    // touches return or after.
    if (AnnouncesDelayBeforeInput()) RaiseClosedAfterDelay();
    InputLayer::SetTouchEnabled(true);
    if (!AnnouncesDelayBeforeInput()) RaiseClosedAfterDelay();
}

Routine FriendListBase::WaitForInternet() {
    while (!ApplicationManager::IsInternetReachable()) co_await WaitForSeconds{internetPollSeconds};
    ResetView();
    RequestRefresh();
}

Routine FriendListBase::ShowMessageNextFrame(std::string text) {
    co_await NextFrame{};
    ShowMessage(text);
}

void FriendListBase::OpenLeaderboard() {
    // Of several view buttons pressed within the delay, the last wins, as the earlier coroutine is
    // stopped before its view opens. The other two openers do the same.
    StopAllCoroutines();
    StartCoroutine(ReportScoresAndShowLeaderboard());
}

void FriendListBase::OpenDashboard() {
    StopAllCoroutines();
    // With a newer version out, the update notice takes the dashboard's place and no coroutine is
    // started.
    if (VersionChecker::Exists() && VersionChecker::GetInstance().IsNewerAvailable()) {
        VersionChecker::GetInstance().SetFlag(true);
        return ScreenManager::GetInstance().ShowScreen(ScreenNames::updateNotice);
    }
    StartCoroutine(ShowDashboardDelayed());
}

void FriendListBase::OpenAchievements() {
    StopAllCoroutines();
    StartCoroutine(ShowAchievementsDelayed());
}
