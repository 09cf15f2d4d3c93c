/*
 * Ranks the player's friends by their scores in the running event, on the base screen's rows,
 * switches and merging. A posted event score, a sign-in once the friends are ranked, or a failed
 * sign-in with the game service still there leads to QueryFriendsScores, which sends the friends'
 * ids to the server. BuildEventRanking sorts the reply and merges it into the list cached last
 * time, so that the differences can be played. `connecting` starts true and covers this path; the
 * handlers that end it clear the flag before they show anything, since Refresh brings the loading
 * panel back while it is set and the game service is signed in.
 */
#include "screens/rankings/event_ranking_screen.h"

#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "levels/flow/scene_start_screen.h"
#include "online/friends/friend_score_store.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/text/text_mesh.h"
#include "progression/event_window.h"
#include "screens/friends/target_toggle.h"
#include "ui/lists/list_row_view.h"
#include "ui/screen_curtain.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(EventRankingScreen);

namespace {

bool IsOnline() { return ApplicationManager::IsInternetReachable(); }
bool IsOnBothServices() { return FacebookService::IsSessionValid() && SocialHub::IsSignedIn(); }

}  // namespace

// The root stays active, so these two run once at wake and once when the screen is destroyed.

void EventRankingScreen::OnEnable() {
    FriendRankingScreen::OnEnable();
    if (GameState::IsMode2())
        SceneStartScreen::OnStarting.AddWhileEnabled(this, &EventRankingScreen::OnStartScreenStarting);
    if (hintTarget) hintTarget->GetGameObject().SetActive(false);
}

void EventRankingScreen::OnDisable() {
    // Added with AddUnique rather than AddWhileEnabled, so it has to be taken off by hand.
    FriendScoreStore::OnFriendsRanked.Remove(this, &EventRankingScreen::OnFriendsKnown);
    UnsubscribeScoreReports();
    FriendRankingScreen::OnDisable();
}

// The base class calls this from its OnEnable, so the answers to total score reports are not
// listened to here. Removing first keeps one subscription of each handler however often this runs.
void EventRankingScreen::SubscribeScoreReports() {
    UnsubscribeScoreReports();
    SocialHub::OnEventScorePosted.Add(this, &EventRankingScreen::OnEventScoreResult);
    SocialHub::OnRegionalEventScorePosted.Add(this, &EventRankingScreen::OnRegionalScoreResult);
}

void EventRankingScreen::UnsubscribeScoreReports() {
    SocialHub::OnEventScorePosted.Remove(this, &EventRankingScreen::OnEventScoreResult);
    SocialHub::OnRegionalEventScorePosted.Remove(this, &EventRankingScreen::OnRegionalScoreResult);
}

// The curtain is put up at once and then drawn away, because its uncovering is what the base class
// waits for before it plays the changes.
void EventRankingScreen::OnStartScreenStarting() {
    ScreenManager::GetInstance().ShowScreen(ScreenNames::eventRanking);
    ScreenCurtain::GetInstance().ShowImmediate(true);
    ScreenCurtain::GetInstance().Show(false);
}

// Panels.

void EventRankingScreen::HidePanels() {
    if (hintTarget) hintTarget->Hide();
    ShowMessagePanel(false);
    ShowLoading(false);
}

// The order of the cases matters: a request under way comes first, then rows or the no-friends
// text for a player on both services, then the offline text, and last the invitation to connect.
void EventRankingScreen::Refresh() {
    // The event score is posted only for a player on the game service, so for anybody else no answer is coming.
    if (connecting && SocialHub::IsSignedIn()) return ShowLoading(true);
    if (IsOnBothServices()) {
        if (!rows.empty()) return HidePanels();
        SetMessage(Localization::Get(noFriendsTextKey));
        return ShowMessagePanel(true);
    }
    if (!IsOnline()) return ShowMessage(Localization::Get(offlineTextKey));
    ShowConnectPrompt();
}

void EventRankingScreen::ShowConnectPrompt() {
    // Both services are needed for an event's ranking of friends, so that is what to ask for, unless the rows of one
    // service are already there to see.
    if (std::ranges::any_of(rows, [](const auto& row) { return row->GetGameObject().IsActiveSelf(); }))
        return HidePanels();
    SetMessage(Localization::Get(connectTextKey));
    ShowMessagePanel(true);
}

// The text given appears only online with both services signed in. Offline the offline text
// replaces it, and with a service missing the invitation does, so callers need not test for
// either.
void EventRankingScreen::ShowMessage(const std::string& text) {
    if (!IsOnline()) {
        SetMessage(Localization::Get(offlineTextKey));
        return ShowMessagePanel(true);
    }
    if (!IsOnBothServices()) return ShowConnectPrompt();
    SetMessage(text);
    ShowMessagePanel(true);
}

// The flag goes up before the sign-in starts, so that an answer arriving within the call can
// already clear it.
void EventRankingScreen::ConnectGameCenter() {
    connecting = true;
    FriendRankingScreen::ConnectGameCenter();
}

void EventRankingScreen::ConnectFacebook() {
    connecting = true;
    FriendRankingScreen::ConnectFacebook();
}

// The scores, from the post of the player's own to the friends' ranking.

void EventRankingScreen::OnEventScoreResult(bool succeeded) {
    if (!succeeded) {
        connecting = false;
        return ShowMessage(Localization::Get(eventFailureTextKey));
    }
    QueryFriendsScores();
}

// Unlike the base class, this reports no total score. The store's ranking serves merely as the
// sign that the friends are known.
void EventRankingScreen::OnSignedIn() {
    step = Step::AwaitingRows;
    FriendScoreStore::OnFriendsRanked.AddUnique(this, &EventRankingScreen::OnFriendsKnown);
}

// A refused Facebook login need not end in a message: with the game service signed in and a
// connection, the scores are asked for anyway, since ConnectFacebook has hidden the rows.
void EventRankingScreen::OnSignInFailed() {
    connecting = false;
    SettleSwitches();
    if (SocialHub::IsSignedIn() && IsOnline()) return QueryFriendsScores();
    Refresh();
}

void EventRankingScreen::OnFriendsKnown(const FriendList&) {
    // Taken off first, so that a later ranking by the store does not set off another query.
    FriendScoreStore::OnFriendsRanked.Remove(this, &EventRankingScreen::OnFriendsKnown);
    QueryFriendsScores();
}

void EventRankingScreen::QueryFriendsScores() {
    const List<std::string> ids = GetIds(SocialHub::GetInstance().GetFriendsCopy());
    if (ids.empty()) {
        connecting = false;
        return ShowMessage(Localization::Get(noFriendsTextKey));
    }
    HidePanels();
    // The board is named by the event's id with the world suffix. The reply may come after the
    // screen is gone, so the callback holds a Ref and tests it.
    SocialIdentity::PostFriendQuery(EventWindow::GetInstance().GetEventId() + EventBoardSuffixes::world, ids,
                                    [screen = Ref<EventRankingScreen>(this)](bool succeeded, const std::string& text) {
                                        if (screen) screen->OnFriendQueryResult(succeeded, text);
                                    });
}

void EventRankingScreen::OnFriendQueryResult(bool succeeded, const std::string& text) {
    succeeded ? BuildEventRanking(text) : OnFriendQueryFailed();
}

void EventRankingScreen::OnFriendQueryFailed() {
    connecting = false;
    ShowMessage(Localization::Get(noFriendsTextKey));
}

void EventRankingScreen::BuildEventRanking(const std::string& text) {
    const std::optional<Json> reply = Json::Parse(text);
    if (!reply || !reply->IsArray()) {
        if (!reply) Debug::LogError("The friends' event scores cannot be read");
        // Nothing more will come, so the loading panel must not come back.
        connecting = false;
        return;
    }
    FriendScoreStore& store = FriendScoreStore::GetInstance();
    eventRanking.clear();
    for (const Json& element : reply->GetElements()) {
        // Each element is turned to text and parsed by itself, so one that cannot be read is
        // logged and skipped while the others still count.
        const std::optional<Json> entry = Json::Parse(element.ToText());
        if (!entry) Debug::LogError("A friend's event score cannot be read");
        if (!entry || !entry->IsObject()) continue;
        std::string id = ServerJson::GetText(*entry, ServerMembers::id);
        const std::optional<int> score = Text::ParseInt(ServerJson::GetText(*entry, ServerMembers::score));
        if (id.empty() || !score) continue;
        // A player may be reported under a linked id. Turning it into the store's own id first
        // lets both the lookup and the test for duplicates work on one id per player.
        if (store.HasLinkedId(id)) id = store.GetLinkedId(id);
        const Shared<FriendRecord> known = store.FindFriend(id);
        // The merge needs each player once: a second entry, directly or by a linked id, is dropped.
        if (!known || std::ranges::any_of(eventRanking, [&](const auto& listed) { return listed->id == id; })) continue;
        eventRanking.push_back(FriendRecord::Construct(false, id, known->name, known->pictureUrl, *score));
    }
    // Equal scores keep the order of the reply and still get ranks of their own: scores of 300,
    // 500 and 300 become 500, 300, 300 with ranks 1, 2 and 3.
    std::ranges::stable_sort(eventRanking,
                             [](const auto& first, const auto& second) { return CompareByScore(*first, *second) < 0; });
    for (int i = 0; i < eventRanking.Count(); ++i) eventRanking[i]->rank = i + 1;

    savedEventRanking = store.GetCachedList();
    // With nothing cached, the new ranking stands in for the old one, so there is no difference to
    // play. The records are copied so that the two lists share none.
    if (savedEventRanking.empty()) {
        for (const Shared<FriendRecord>& record : eventRanking)
            savedEventRanking.push_back(FriendRecord::CopyConstruct(*record));
    }
    connecting = false;
    oldRanking = &savedEventRanking;
    MergeRanking(savedEventRanking, eventRanking);
    RequestWindowScores();
    if (!savedEventRanking.empty() || !eventRanking.empty()) {
        HidePanels();
    } else {
        ShowMessage(Localization::Get(eventNoEntriesTextKey));
    }
    if (IsVisible()) StartCoroutine(RestartRowAnimations());
    // Stored after the earlier list has been read above; the other way round, old and new would be
    // the same. An empty ranking leaves the cache as it was.
    if (!eventRanking.empty()) store.SetCachedList(eventRanking);
}

// Negative puts `first` ahead: 500 against 300 gives -1. Comparing instead of subtracting cannot
// overflow.
int EventRankingScreen::CompareByScore(const FriendRecord& first, const FriendRecord& second) {
    return first.score > second.score ? -1 : first.score < second.score ? 1 : 0;
}
