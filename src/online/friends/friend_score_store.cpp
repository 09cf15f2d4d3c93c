/*
 * Keeps one board of friends per service and answers questions about them as if they were one
 * list. Awake subscribes to the services' events, which fill the boards, and GetRankedFriends
 * numbers the ranks across both. Between two such rankings, a new score of the player only swaps
 * ranks within a board. The records in the returned lists are the boards' own, so whoever changes
 * one changes the board.
 */
#include "online/friends/friend_score_store.h"

#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "screens/friends/friend_list_screen.h"

VELTRANE_COMPONENT(FriendScoreStore);

void FriendScoreStore::Awake() {
    SingletonBehaviour::Awake();
    // An instance that did not become the registered one must not subscribe, or it would handle
    // each service event as well.
    if (!IsRegistered()) return;
    SocialHub::OnPhotoLoaded.Add(this, &FriendScoreStore::HandleHubPhotoLoaded);
    SocialHub::OnSignedIn.Add(this, &FriendScoreStore::HandleHubSignedIn);
    SocialHub::OnSignInFailed.Add(this, &FriendScoreStore::HandleHubSignInFailed);
    SocialHub::OnLeaderboardEmpty.Add(this, &FriendScoreStore::HandleHubLeaderboardEmpty);
    SocialHub::OnLeaderboardLoaded.Add(this, &FriendScoreStore::HandleHubLeaderboardLoaded);
    SocialHub::OnLeaderboardFailed.Add(this, &FriendScoreStore::HandleHubLeaderboardFailed);
    SocialHub::OnSignedOut.Add(this, &FriendScoreStore::HandleHubSignedOut);
    FacebookService::OnLoggedIn.Add(this, &FriendScoreStore::HandleFacebookLoggedIn);
    FacebookService::OnLoginFailed.Add(this, &FriendScoreStore::HandleFacebookLoginFailed);
    FacebookService::OnScoresLoaded.Add(this, &FriendScoreStore::HandleFacebookScoresLoaded);
    FacebookService::OnScoresFailed.Add(this, &FriendScoreStore::HandleFacebookScoresFailed);
    FacebookService::OnPictureReady.Add(this, &FriendScoreStore::HandleFacebookPictureReady);
    FriendListScreen::OnGameCenterSignInRequested.Add(this, &FriendScoreStore::HandleFriendListSignIn);
}

int FriendScoreStore::GetOtherPlayerCount() const {
    return GetFriendCount() - (facebook.FindLocalEntry() || gameCenter.FindLocalEntry() ? 1 : 0);
}

FriendList FriendScoreStore::GetAllFriends() const {
    FriendList all = GetRecords(facebook.friends);
    for (const auto& [id, record] : gameCenter.friends) all.push_back(record);
    return all;
}

FriendList FriendScoreStore::GetRankedFriends() {
    FriendList ranked = GetAllFriends();
    SortByScore(ranked);
    // Equal scores do not share a rank: 90, 80, 80 get 1, 2, 3. Facebook friends are listed first,
    // so one of them goes ahead of an equal Game Center friend.
    for (int place = 0; place < ranked.Count(); ++place) ranked[place]->rank = place + 1;
    return ranked;
}

int FriendScoreStore::CompareByScore(const FriendRecord& first, const FriendRecord& second) {
    // For scores 50 and 80 this is 1 - 0 = 1, so the second ranks first. Comparing instead of
    // subtracting avoids overflow with 64-bit scores.
    return (first.score < second.score) - (first.score > second.score);
}

void FriendScoreStore::SortByScore(FriendList& records) {
    std::ranges::stable_sort(records, [](const auto& a, const auto& b) { return CompareByScore(*a, *b) < 0; });
}

Shared<FriendRecord> FriendScoreStore::FindFriend(const std::string& id) const {
    return FindRecord(IsGameCenterFriend(id) ? gameCenter.friends : facebook.friends, id);
}

std::string FriendScoreStore::GetLocalPlayerName() const {
    const Shared<FriendRecord>& local = facebook.local ? facebook.local : gameCenter.local;
    return local ? local->name : Localization::Get("social.defaultName");
}

bool FriendScoreStore::IsLocalPlayerId(const std::string& id) const {
    return (gameCenter.local && gameCenter.local->id == id) || (facebook.local && facebook.local->id == id);
}

int FriendScoreStore::ComputeLocalScore() {
    // Summed in 64 bits and capped at the largest int, so that many high scores cannot wrap round
    // to a negative total.
    std::int64_t total = PrefsStore::GetScrambledInt(PrefKeys::BestScore(PlayMode::Arena, 1));
    for (int stage = 1; stage <= GameState::stageCount; ++stage) {
        total += PrefsStore::GetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, stage));
    }
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void FriendScoreStore::UpdateLocalScore(int score) {
    // Without an entry on either board the player is entered first, on the Game Center board if
    // `local` is set there, otherwise on Facebook's. With an entry on one or both, each board
    // raises its own.
    if (!gameCenter.FindLocalEntry() && !facebook.FindLocalEntry()) {
        Board& board = gameCenter.local ? gameCenter : facebook;
        if (!board.local) return;
        board.EnterLocalPlayer(score);
        board.HandRanksAlong();
        return;
    }
    gameCenter.RaiseLocalScore(score);
    facebook.RaiseLocalScore(score);
}

void FriendScoreStore::Board::EnterLocalPlayer(int score) {
    local->score = score;
    // The entry is a copy, so `local` and the board's record are two objects, and RaiseLocalScore
    // has to write a new score to both.
    friends[local->id] = FriendRecord::CopyConstruct(*local);
}

void FriendScoreStore::Board::RaiseLocalScore(int score) {
    const Shared<FriendRecord> entry = FindLocalEntry();
    if (!entry || entry->score >= score) return;
    entry->score = local->score = score;
    HandRanksAlong();
}

/// The ranks count across both boards, so they are passed on instead of being numbered anew. The pass runs from the
/// top, carrying the riser's old rank down past everyone who was overtaken.
void FriendScoreStore::Board::HandRanksAlong() {
    FriendList records = GetRecords(friends);
    SortByScore(records);
    // Suppose scores 90, 80 and 70 have ranks 1, 2 and 3, and the last rises to 95. Sorted, the
    // ranks read 3, 1, 2; the first swap gives 1, 3, 2 and the second 1, 2, 3. Gaps taken by the
    // other board's friends survive, since ranks are only exchanged.
    for (int place = 0; place + 1 < records.Count(); ++place) {
        int& upper = records[place]->rank;
        int& lower = records[place + 1]->rank;
        if (lower < upper) std::swap(upper, lower);
    }
}

void FriendScoreStore::RequestScoresForIds(const List<std::string>& ids) {
    if (!ApplicationManager::IsInternetReachable()) return;
    List<std::string> gameCenterIds;
    // Facebook pictures are asked for one by one, while Game Center ids are gathered for a single
    // call. An id on neither board is passed over.
    for (const std::string& id : ids) {
        if (const Shared<FriendRecord> record = FindFacebookFriend(id)) {
            if (FacebookService::IsSessionValid()) FacebookService::GetInstance().LoadPicture(id, record->pictureUrl);
        } else if (IsGameCenterFriend(id)) {
            gameCenterIds.push_back(id);
        }
    }
    if (!gameCenterIds.empty()) SocialHub::GetInstance().LoadPlayers(gameCenterIds, true, false);
}

void FriendScoreStore::HandleHubPhotoLoaded(const std::string& id) {
    OnFriendPictureReady.Raise(id, SocialHub::GetInstance().GetPhoto(id));
}

void FriendScoreStore::HandleFacebookPictureReady(const std::string& id, const Shared<Texture2D>& picture) {
    OnFriendPictureReady.Raise(id, picture);
}
