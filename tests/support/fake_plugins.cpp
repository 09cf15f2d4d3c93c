/*
 * Answers plug-in requests from the fakes' public fields. A request typically records itself,
 * looks at the matching error text, changes the fake's state at once and hands the outcome to
 * Post, which delivers it as an event later. A test therefore sets the fields before the request
 * and runs a frame before it looks for the answer, while the recorded state can be read straight
 * away.
 */
#include "support/fake_plugins.h"

#include "platform/services/service_messages.h"

using ServiceMessages::Post;

void FakeGameServices::Authenticate(bool) {
    // Counted before the error check, so failed attempts are included.
    ++signInCount;
    if (!error.empty()) return Post(OnAuthenticationFailed, error);
    isAuthenticated = true;
    Post(OnAuthenticated);
}

void FakeGameServices::RetrieveFriends(bool withPhotos, bool) { AnswerPlayers(&Player::isFriend, withPhotos); }

void FakeGameServices::LoadPlayerData(const List<std::string>& playerIds, bool withPhotos, bool) {
    AnswerPlayers([&](const Player& other) { return playerIds.Contains(other.id); }, withPhotos);
}

void FakeGameServices::AnswerPlayers(const std::function<bool(const Player&)>& isWanted, bool withPhotos) {
    // The two errors are joined into one text, so a test that wants an exact message sets just one
    // of them.
    if (!error.empty() || !playersError.empty()) return Post(OnPlayerDataFailed, error + playersError);
    List<Player> found = otherPlayers;
    found.RemoveIf(std::not_fn(isWanted));
    // The list is posted ahead of the photos, so a listener knows the players by the time their
    // pictures come. A player without an entry in `photos` gets no photo event, not even a
    // failure.
    Post(OnPlayerDataLoaded, found);
    for (const Player& other : found) {
        if (withPhotos && photos.contains(other.id)) Post(OnPhotoLoaded, other.id, photos[other.id]);
    }
}

void FakeGameServices::LoadLocalPlayerPhoto() {
    if (!error.empty()) return Post(OnPhotoFailed, error);
    if (!photos.contains(player.id)) return Post(OnPhotoFailed, "no photo");
    Post(OnPhotoLoaded, player.id, photos[player.id]);
}

void FakeGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    if (!error.empty()) return Post(OnScoreReportFailed, error);
    // Reached only without an error, so a failed report leaves no trace in the list.
    reportedScores.emplace_back(leaderboardId, score);
    Post(OnScoreReported, leaderboardId);
}

void FakeGameServices::RetrieveScoresForPlayers(const List<std::string>& playerIds, const std::string& leaderboardId) {
    if (!error.empty() || !scoresError.empty()) return Post(OnPlayerScoresFailed, error + scoresError);
    // Narrowed in two steps: first to the leaderboard, then to the players asked for. Players
    // without a score are simply absent from the result.
    ScoreResult result = FindScores(leaderboardId);
    result.scores.RemoveIf([&](const Score& score) { return !playerIds.Contains(score.playerId); });
    Post(OnPlayerScoresLoaded, result);
}

void FakeGameServices::RetrieveLeaderboard(const std::string& leaderboardId) {
    if (!error.empty()) return Post(OnLeaderboardFailed, error);
    Post(OnLeaderboardLoaded, FindScores(leaderboardId));
}

GameServicesPlugin::ScoreResult FakeGameServices::FindScores(const std::string& leaderboardId) const {
    ScoreResult result{leaderboardId, scores};
    result.scores.RemoveIf([&](const Score& score) { return score.leaderboardId != leaderboardId; });
    return result;
}

void FakeGameServices::ReportAchievement(const std::string& achievementId, float percent) {
    if (!error.empty()) return Post(OnAchievementReportFailed, error);
    achievements[achievementId] = percent;
    Post(OnAchievementReported, achievementId);
}

void FakeSocialLogin::Login() {
    if (!loginError.empty()) return Post(OnLoginFailed, loginError);
    hasSession = true;
    Post(OnSessionOpened);
}

void FakeSocialLogin::RequestProfile() {
    ++profileRequestCount;
    // Success and failure share one event: the error text is empty on success, and the user is
    // withheld on failure.
    Post(OnProfileLoaded, profileError, profileError.empty() ? user : std::nullopt);
}

void FakeSocialLogin::RequestFriends() {
    Post(OnFriendsLoaded, friendsError, friendsError.empty() ? friends : List<User>());
}

void FakeSocialLogin::Query(const std::string& path, const Parameters& parameters) {
    // Recorded whether or not the query then fails.
    queries.emplace_back(path, parameters);
    Post(OnQueryAnswered, queryError, queryError.empty() ? queryResult : std::nullopt);
}

bool FakeCloudStore::Synchronize() {
    ++synchronizeCount;
    return true;
}

List<std::string> FakeCloudStore::GetAllKeys() const {
    List<std::string> keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

void FakeCloudStore::ChangeRemotely(const std::string& key, const std::string& value) {
    values[key] = value;
    Post(OnKeysChanged, List<std::string>{key});
}

void FakeAdNetwork::Load(AdFormat format, const std::string& placement) {
    loads.emplace_back(format, placement);
    if (!loadError.empty()) return Post(GetEvents(format).OnLoadFailed, placement, loadError);
    // `ready` is a set, so loading the same placement twice still gives one ad to show.
    ready.emplace(format, placement);
    Post(GetEvents(format).OnLoaded, placement);
}

bool FakeAdNetwork::IsReady(AdFormat format, const std::string& placement) const {
    // An empty placement means any of the format, and as the smallest string it makes lower_bound
    // land on the format's first entry. With "a" and "b" ready, "" finds "a" and "b" finds itself,
    // while "aa" lands on "b" and fails the comparison of names.
    const auto first = ready.lower_bound({format, placement});
    return first != ready.end() && first->first == format && (placement.empty() || first->second == placement);
}

void FakeAdNetwork::Show(AdFormat format, const std::string& placement) {
    // With an ad already up, or none ready, the base class decides what happens.
    if (showing || !IsReady(format, placement)) return AdNetworkPlugin::Show(format, placement);
    // Taking the entry out of the set uses the ad up, so it must be loaded again before the next
    // Show. `showing` receives the entry's real placement even when the request named none.
    showing = ready.extract(ready.lower_bound({format, placement})).value();
}

void FakeAdNetwork::Close(AdOutcome outcome, std::optional<float> reward) {
    // Cleared before the events go out, so a new ad may be shown in answer to them. Calling this
    // with no ad up throws std::bad_optional_access.
    const auto [format, placement] = std::exchange(showing, std::nullopt).value();
    if (reward) Post(GetEvents(format).OnRewarded, placement, *reward);
    Post(GetEvents(format).OnClosed, placement, outcome);
}

// Needs at least one recorded alert and an index within its buttons; neither is checked.
void FakeDevice::PressAlertButton(int index) { Post(OnAlertButtonClicked, alerts.back().buttons[index]); }

void FakeShare::Share(const List<std::string>& items) {
    shares.push_back(items);
    if (!activity) return Post(OnCancelled);
    Post(OnFinished, *activity);
}
