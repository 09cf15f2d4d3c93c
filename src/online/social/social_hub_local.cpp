// What the hub does without a platform.

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_files.h"
#include "online/social/social_hub.h"
#include "platform/services/application.h"

namespace {

constexpr const char* testFriendsFile = "data/test_friends.txt";
constexpr const char* testLeaderboardFile = "data/test_leaderboard.txt";
// Both delays are in seconds. They make the test leaderboard answer later than the call, as a real
// service would.
constexpr float minAnswerDelay = 0.5f;
constexpr float maxAnswerDelay = 2;

Shared<FriendRecord> MakeUpScore(FriendRecord record) {
    record.isFriend = true;
    return std::make_shared<FriendRecord>(std::move(record));
}

}  // namespace

void SocialHub::Authenticate() {
    // The exchange returns the old state, so a repeated call while signed in raises no second
    // event.
    if (!std::exchange(isSignedInLocally, true)) OnSignedIn.Raise();
}

void SocialHub::SignOut() {
    // Signing out while signed out changes no stored setting, so it cannot mark a sign-in as
    // cancelled.
    if (!std::exchange(isSignedInLocally, false)) return;
    PrefsStore::SetInt(PrefKeys::signedOutMarker, 0);
    SetSignInCancelled(1);
    OnSignedOut.Raise();
}

std::string SocialHub::GetPlayerId() const { return "local-" + SystemInfo::GetDeviceName(); }

std::string SocialHub::GetPlayerAlias() const { return SystemInfo::GetUserName(); }

FriendMap SocialHub::LoadTestFriends(const std::string& fileName) {
    FriendMap records;
    for (const std::string& line : FriendFiles::ReadLines(Application::GetDataPath() / fileName)) {
        const Shared<FriendRecord> record = FriendRecord::FromLine(line);
        // FromLine gives null for a line it cannot read. Of several lines with the same id, the
        // first one wins.
        if (record && !records.Contains(record->id)) records[record->id] = record;
    }
    return records;
}

void SocialHub::RetrieveFriends(bool, bool) {
    // Replaces the whole map, including players that LoadTestLeaderboard put there.
    friends = LoadTestFriends(testFriendsFile);
    OnFriendsUpdated.Raise(friends);
}

// Loads nothing and ignores the ids: it announces the friends already held, which may be none.
void SocialHub::LoadPlayers(const List<std::string>&, bool, bool) { NotifyFriends(); }

void SocialHub::LoadFriendScores(const std::string& leaderboardId) {
    StartCoroutine(LoadTestLeaderboard(leaderboardId));
}

// The id is taken by value because the coroutine goes on after the caller has returned, when a
// reference could dangle.
Routine SocialHub::LoadTestLeaderboard(std::string leaderboardId) {
    co_await WaitForSeconds{Random::Range(minAnswerDelay, maxAnswerDelay)};
    friends = LoadTestFriends(testLeaderboardFile);
    // One leaderboard is held at a time, so GetLeaderboard returns null for the previous one after
    // this.
    leaderboards.clear();
    leaderboards[leaderboardId] = friends;
    // Subscribers get a copy, so one that calls RetrieveFriends from its handler does not change
    // the map being read.
    OnLeaderboardLoaded.Raise(leaderboardId, GetFriendsCopy());
}

void SocialHub::LoadLocalPlayerScore(const std::string& leaderboardId) {
    // The answer is raised within the call, so a subscriber must be in place beforehand.
    OnLocalScoreReady.Raise(MakeUpScore(
        {.id = GetPlayerId(), .name = GetPlayerAlias(), .leaderboardId = leaderboardId, .score = 100, .rank = 14}));
}

void SocialHub::LoadPlayerScore(const std::string& leaderboardId, const std::string& playerId) {
    OnPlayerScoreReady.Raise(MakeUpScore(
        {.id = playerId, .name = "Pilot " + playerId, .leaderboardId = leaderboardId, .score = 1000, .rank = 7}));
}

void SocialHub::LoadScoresForPlayers(const List<std::string>& ids, const std::string&) {
    const FriendMap known = LoadTestFriends(testFriendsFile);
    FriendList scores;
    for (const std::string& id : ids) {
        // The scores follow the order of the ids asked for. Unknown ids are skipped, and the hub's
        // own friends stay untouched.
        if (known.Contains(id)) scores.push_back(known.At(id));
    }
    OnScoresLoaded.Raise(scores);
}
