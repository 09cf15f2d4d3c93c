/*
 * Runs the login from session to profile to friends, and reports the outcome through static
 * events. The base class fills the friends from a test file, while a subclass can override the
 * session and score steps and reuse the plug-in handlers here. The friends map is the shared
 * state: the user is entered first, then the list, and scores are matched against it. A login is
 * complete once the friends are in, and a score load that waited for it then runs.
 */
#include "online/social/facebook_service.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_files.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "platform/core/excerpt.h"
#include "platform/net/www_form.h"
#include "platform/services/application.h"
#include "platform/services/service_settings.h"
#include "progression/player_progress.h"

VELTRANE_COMPONENT(FacebookService);

namespace {

using User = SocialLoginPlugin::User;

constexpr const char* testFriendsFile = "data/test_facebook_friends.txt";

// The id is escaped so that characters with a meaning in an address cannot change the address
// around it.
std::string GetPictureUrl(const std::string& id) {
    return Text::Replace(ServiceSettings::Get("profilePictureAddress"), "{id}", Url::Escape(id));
}

/// Nothing unless the result is an object of users.
std::optional<List<User>> ReadUsers(const std::optional<Json>& result) {
    const std::optional<Json> byId = result ? ServerJson::ParseObject(result->ToText(), "the users") : std::nullopt;
    if (!byId) return std::nullopt;
    List<User> users;
    for (const auto& [key, user] : byId->GetMembers()) {
        // One user without an id or a name spoils the whole answer, so callers never get a partial
        // list.
        if (!user.Find("id") || !user.Find("name")) return std::nullopt;
        users.push_back({user.Find("id")->ToText(), user.Find("name")->ToText()});
    }
    return users;
}

}  // namespace

void FacebookService::Awake() {
    SingletonBehaviour::Awake();
    // An instance that is not registered must not subscribe, or each plug-in answer would be
    // handled twice.
    if (!IsRegistered()) return;
    SocialLoginPlugin::OnProfileLoaded.Add(this, &FacebookService::OnProfileLoaded);
    SocialLoginPlugin::OnFriendsLoaded.Add(this, &FacebookService::OnFriendsLoaded);
    SocialLoginPlugin::OnQueryAnswered.Add(this, &FacebookService::OnUsersResponse);
}

void FacebookService::OnSessionOpened() {
    const std::optional<FriendMap> testFriends = LoadTestFriends(testFriendsFile);
    // Checked before anything changes, so an unreadable file leaves the user and friends of an
    // earlier login in place.
    if (!testFriends) return ReportLoginFailure("The test friends cannot be read");
    SetCurrentUser({"test-" + SystemInfo::GetDeviceName(), SystemInfo::GetUserName()});
    // Has to follow SetCurrentUser, which empties the friends when the user is another one.
    friends = *testFriends;
    CompleteLogin();
}

std::optional<FriendMap> FacebookService::LoadTestFriends(const std::string& fileName) {
    FriendMap records;
    for (const std::string& line : FriendFiles::ReadLines(Application::GetDataPath() / fileName)) {
        const Shared<FriendRecord> record = FriendRecord::FromLine(line);
        if (!record) {
            Debug::LogError("{} has a malformed line: {}", fileName, Text::Excerpt(line));
            return std::nullopt;
        }
        // When an id is repeated, the later line replaces the earlier one.
        records[record->id] = record;
    }
    return records;
}

void FacebookService::RequestProfile() {
    // One request at a time: a second call while the first is unanswered does nothing, and the
    // answer to the first serves both.
    if (profilePending || !IsSessionValid()) return;
    profilePending = true;
    SocialLoginPlugin::Get().RequestProfile();
}

void FacebookService::OnProfileLoaded(const std::string& error, const std::optional<User>& profile) {
    // Cleared before the checks, so that a failed load can be tried again.
    profilePending = false;
    if (!error.empty()) return ReportLoginFailure("The profile could not be loaded: " + error);
    if (!profile) return ReportLoginFailure("There is no profile");

    SetCurrentUser(*profile);
    // The user is entered as a friend so that the score and picture lookups, which search the
    // friends, find this id too. It also keeps the map from being empty if the friend list fails
    // to load.
    EnterFriend(profile->id).CopyFrom(currentUser);
    SocialLoginPlugin::Get().RequestFriends();
}

void FacebookService::SetCurrentUser(const User& user) {
    // Another account must not inherit the friends or picture of the last one. Logging in again
    // with the same id keeps both, and on the first login there is nothing to drop.
    if (!currentUser.id.empty() && currentUser.id != user.id) {
        friends.clear();
        currentUser.picture = nullptr;
    }
    currentUser.id = user.id;
    currentUser.name = user.name;
    currentUser.pictureUrl = GetPictureUrl(user.id);
    LoadPicture(user.id, currentUser.pictureUrl);
}

FriendRecord& FacebookService::EnterFriend(const std::string& id) {
    Shared<FriendRecord>& record = friends[id];
    // The lookup above inserts a null pointer for a new id, which must be filled before it is
    // dereferenced.
    if (!record) record = FriendRecord::ConstructUnscored(false, id, "");
    return *record;
}

/// A login without the list still succeeds, with the user as the only friend.
void FacebookService::OnFriendsLoaded(const std::string& error, const List<User>& users) {
    for (const User& user : error.empty() ? users : List<User>()) {
        // A friend who is known already keeps the same record, with its score and picture; only
        // the name and picture address are renewed.
        FriendRecord& record = EnterFriend(user.id);
        record.name = user.name;
        record.pictureUrl = GetPictureUrl(user.id);
    }
    if (friends.empty()) return ReportLoginFailure("There are no friends");
    CompleteLogin();
    // The board is taken out before the load, so one waiting request is served once and a later
    // login does not repeat it.
    if (const std::optional<std::string> board = std::exchange(pendingBoard, std::nullopt)) LoadScores(*board);
}

void FacebookService::CompleteLogin() {
    // The saved flag limits the reward to the first login; OnLoggedIn is raised either way, after
    // the stars have been added.
    if (!IsConnectRewardGranted()) GrantConnectReward();
    OnLoggedIn.Raise();
}

bool FacebookService::IsConnectRewardGranted() {
    return PrefsStore::GetScrambledInt(PrefKeys::connectRewardGranted) > 0;
}

void FacebookService::SetConnectRewardGranted(int granted) {
    PrefsStore::SetScrambledInt(PrefKeys::connectRewardGranted, granted);
}

void FacebookService::GrantConnectReward() {
    PlayerProgress::AddGrantedStars(connectRewardStars);
    // Saved before the event, so a listener that asks IsConnectRewardGranted already gets true.
    SetConnectRewardGranted(1);
    OnConnectRewardGranted.Raise();
}

void FacebookService::RequestUsers(const List<std::string>& ids) {
    // The ids go out as one list, such as 7,12 for two users. The answer comes back through
    // OnQueryAnswered to OnUsersResponse.
    SocialLoginPlugin::Get().Query("", {{"ids", Text::Join(ids, ",")}});
}

void FacebookService::OnUsersResponse(const std::string&, const std::optional<Json>& result) {
    const std::optional<List<User>> users = ReadUsers(result);
    if (!users) return OnFriendListFailed.Raise("The users could not be loaded");
    FriendMap records;
    for (const auto& [id, name] : *users) {
        // The first entry of an id counts; empty and repeated ids are passed over.
        if (id.empty() || records.Contains(id)) continue;
        // These records are separate from the friends map; the first argument only tells whether
        // the id is in it.
        records[id] = FriendRecord::ConstructUnscored(friends.Contains(id), id, name);
    }
    OnFriendListLoaded.Raise(records);
}

void FacebookService::LoadScores(const std::string&) {
    // Ignores the board and answers at once with the friends and the scores they already hold.
    if (IsSessionValid()) OnScoresLoaded.Raise(GetFriends());
}

void FacebookService::OnScoresResponse(bool succeeded, const std::string& text) {
    const std::optional<Json> reply = succeeded ? ServerJson::ParseArray(text, "the friends' scores") : std::nullopt;
    if (!reply) return ReportScoresFailure();
    OnScoresLoaded.Raise(ParseScores(*reply));
}

/// Skips strangers and elements that are malformed or repeated.
FriendMap FacebookService::ParseScores(const Json& reply) {
    FriendMap scored;
    for (const Json& element : reply.GetElements()) {
        const Json entry = ServerJson::ParseObject(element.ToText(), "a friend's score").value_or(Json());
        const Shared<FriendRecord> record = FindRecord(friends, ServerJson::GetText(entry, ServerMembers::id));
        const std::optional<int> score = Text::ParseInt(ServerJson::GetText(entry, ServerMembers::score));
        // The first score of an id wins. With friends 7 and 12, a reply of 7 with 50, 7 with 80
        // and 99 with 10 yields only friend 7 with 50.
        if (!record || !score || scored.Contains(record->id)) continue;
        // The record is shared with the friends map, so the score shows there too. Friends that
        // the reply leaves out keep their old score but are absent from the result.
        record->score = *score;
        scored[record->id] = record;
    }
    return scored;
}

void FacebookService::ReportScoresFailure() { OnScoresFailed.Raise("The friends' scores could not be loaded"); }

void FacebookService::PostScore(int score, const std::string& board) {
    if (!IsSessionValid() || !HasPermission()) return;
    // Noted before the answer, so a failed post counts as well. Posting 300 and then 200 keeps 300
    // here, yet both are sent.
    bestPostedScore = std::max(bestPostedScore, score);
    SendScore(score, board);
}

// Nothing is sent here; the post is reported as done so that callers go through their usual steps.
void FacebookService::SendScore(int, const std::string&) { OnScorePostResult(true); }

void FacebookService::OnScorePostResult(bool succeeded) {
    if (succeeded) return OnScorePosted.Raise();
    OnScorePostFailed.Raise("The score could not be posted");
}
