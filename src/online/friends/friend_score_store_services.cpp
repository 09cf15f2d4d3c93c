// Signing in and out, and gathering the scores of the two services.

#include "foundation/application_manager.h"
#include "foundation/names.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"

namespace {

constexpr float refreshDelay = 0.5f;

}  // namespace

void FriendScoreStore::SignInGameCenter() {
    if (!idLookupPending) HandleFriendListSignIn();
}

void FriendScoreStore::HandleFriendListSignIn() {
    if (SocialHub::GetInstance().IsAuthenticated() || gameCenter.IsWaiting()) return;
    // Set before Authenticate, because the answer clears the flag; an answer arriving within the
    // call would otherwise leave it set.
    gameCenter.signInPending = true;
    OnGameCenterSignInStarted.Raise();
    SocialHub::GetInstance().Authenticate();
}

void FriendScoreStore::HandleHubSignedIn() {
    const SocialHub& hub = SocialHub::GetInstance();
    gameCenter.signInPending = false;
    // The score is 0 until an answer from the leaderboard lets ReconcileLocalPlayer fill it in.
    gameCenter.local = FriendRecord::ConstructUnscored(true, hub.GetPlayerId(), hub.GetPlayerAlias());
    OnGameCenterPlayerReady.Raise();
    StartCoroutine(RefreshSoon());
}

void FriendScoreStore::HandleHubSignInFailed() {
    gameCenter.signInPending = false;
    // A failed sign-in ends this side like a failed load, so that a ranking held back for it is
    // still announced.
    HandleHubLeaderboardFailed();
}

void FriendScoreStore::SignOutGameCenter() {
    if (!SocialHub::GetInstance().IsAuthenticated()) return;
    ForgetFriends(gameCenter, 1);
    SocialHub::GetInstance().SignOut();
}

void FriendScoreStore::HandleHubSignedOut() {
    ForgetFriends(gameCenter, 1);
    OnGameCenterSignedOut.Raise();
}

void FriendScoreStore::LoginFacebook() {
    if (FacebookService::IsSessionValid() || facebook.IsWaiting() || idLookupPending) return;
    facebook.signInPending = true;
    OnFacebookLoginStarted.Raise();
    FacebookService::GetInstance().Login();
}

void FriendScoreStore::HandleFacebookLoggedIn() {
    facebook.signInPending = false;
    facebook.local = FriendRecord::CopyConstruct(FacebookService::GetCurrentUser());
    OnFacebookPlayerReady.Raise();
    StartCoroutine(RefreshSoon());
}

void FriendScoreStore::HandleFacebookLoginFailed() {
    facebook.signInPending = false;
    HandleFacebookScoresFailed();
}

void FriendScoreStore::LogoutFacebook() {
    if (!FacebookService::IsSessionValid()) return;
    ForgetFriends(facebook, 2);
    FacebookService::GetInstance().Logout();
    // Cleared only after ForgetFriends, whose LoadSnapshot would otherwise fill the empty `local`
    // again from the file's first line.
    facebook.local = nullptr;
    OnFacebookLoggedOut.Raise();
}

Routine FriendScoreStore::RefreshSoon() {
    co_await WaitForSeconds{refreshDelay};
    RefreshFriends(LeaderboardIds::totalScore);
}

void FriendScoreStore::RefreshFriends(const std::string& leaderboardId) {
    if (idLookupPending) return;
    // Offline no answer will come, so what the boards hold is announced at once. Online, each
    // signed-in service is asked unless it still owes an answer, and the handlers announce the
    // ranking later.
    if (!ApplicationManager::IsInternetReachable()) return RaiseFriendsRanked();
    if (!gameCenter.friendsPending && SocialHub::GetInstance().IsAuthenticated()) {
        gameCenter.friendsPending = true;
        SocialHub::GetInstance().LoadFriendScores(leaderboardId);
    }
    if (!facebook.friendsPending && FacebookService::IsSessionValid()) {
        facebook.friendsPending = true;
        FacebookService::GetInstance().LoadScores(leaderboardId);
    }
}

/// Friends who are missing from the answer stay on the board.
void FriendScoreStore::HandleHubLeaderboardLoaded(const std::string&, const FriendMap& records) {
    gameCenter.friendsPending = false;
    for (const Shared<FriendRecord>& record : GetRecords(records)) {
        // A new id takes the given record itself. For a known id the held record is overwritten in
        // place, so whoever shares it sees the new score, and its picture stays.
        Shared<FriendRecord>& held = gameCenter.friends[record->id];
        if (!held) held = record;
        held->CopyFrom(*record);
    }
    ReconcileLocalPlayer(gameCenter);
    OnGameCenterFriendsUpdated.Raise(gameCenter.friends);
    FinishMerge(facebook);
}

void FriendScoreStore::HandleHubLeaderboardEmpty() {
    gameCenter.friendsPending = false;
    OnGameCenterFriendsUpdated.Raise(gameCenter.friends);
    FinishGameCenterSide();
}

void FriendScoreStore::HandleHubLeaderboardFailed() {
    gameCenter.friendsPending = false;
    FinishGameCenterSide();
}

void FriendScoreStore::FinishGameCenterSide() {
    // While Facebook still owes an answer or a lookup is running, the ranking is left to the
    // handler that finishes later.
    if (!facebook.IsWaiting() && !idLookupPending) RaiseFriendsRanked();
}

void FriendScoreStore::HandleFacebookScoresLoaded(const FriendMap& records) {
    facebook.friendsPending = false;
    // Unlike on the Game Center side, the whole map is replaced, so a friend missing from the
    // answer leaves the board.
    facebook.friends = records;
    ReconcileLocalPlayer(facebook);
    OnFacebookFriendsUpdated.Raise(facebook.friends);
    FinishMerge(gameCenter);
}

void FriendScoreStore::HandleFacebookScoresFailed() {
    facebook.friendsPending = false;
    if (!gameCenter.IsWaiting()) RaiseFriendsRanked();
}

/// The service's entry for the player counts; the saved scores only stand in when it has none.
void FriendScoreStore::ReconcileLocalPlayer(Board& board) {
    if (const Shared<FriendRecord> entry = board.FindLocalEntry()) {
        board.local->CopyFrom(*entry);
    } else if (board.local) {
        board.EnterLocalPlayer(ComputeLocalScore());
    }
}

void FriendScoreStore::FinishMerge(const Board& other) {
    // Only the later of two pending boards gets past this. If Facebook answers while Game Center
    // is pending, this returns; Game Center's answer then calls it with Facebook as `other` and
    // goes on. With `other` empty nobody can be on both boards, so the links are not needed.
    if (other.IsWaiting() || idLookupPending) return;
    if (other.friends.empty()) return RaiseFriendsRanked();
    SyncIdLinks();
}

void FriendScoreStore::RaiseFriendsRanked() {
    // The ranks are numbered only while the event's argument is built, so without a subscriber the
    // records keep their old ranks.
    if (OnFriendsRanked.HasSubscribers()) OnFriendsRanked.Raise(GetRankedFriends());
}
