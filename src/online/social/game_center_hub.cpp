/*
 * Connects the social hub to the game services plug-in: it passes requests on and turns the
 * replies into friend records, leaderboards and hub events. A friends' leaderboard takes two round
 * trips: LoadFriendScores notes the leaderboard and fetches the friends, OnPlayerDataLoaded then
 * asks for their scores, and RouteScoreResult hands the reply to UpdateLeaderboard. Score replies
 * share one event, so the pending members decide whom a reply is for and must be set before the
 * request goes out. Signing in sends again the reports that the stores still hold, and a
 * confirmation takes a score or an achievement's progress out of them.
 */
#include "online/social/game_center_hub.h"

#include "online/friends/friend_files.h"
#include "online/social/social_identity.h"

VELTRANE_COMPONENT(GameCenterHub);

namespace {

using Services = GameServicesPlugin;

constexpr const char* noScoreText = "There is no score";
constexpr const char* leaderboardFailedText = "The friends' scores could not be loaded";

Shared<FriendRecord> ToRecord(const Services::Player& player) {
    return FriendRecord::ConstructUnscored(player.isFriend, player.id, player.name);
}

Shared<FriendRecord> ToRecord(const Services::Score& score) {
    const Shared<FriendRecord> record =
        FriendRecord::ConstructRanked(score.isFriend, score.playerId, score.playerName, "", score.value, score.rank);
    // Set afterwards, because ConstructRanked is not given the leaderboard.
    record->leaderboardId = score.leaderboardId;
    return record;
}

/// Adds a blank friend when the id is new.
FriendRecord& Enter(FriendMap& records, const std::string& id) {
    // Indexing adds a null pointer for an unknown id, which the next line replaces, so the
    // returned reference has a record behind it. The map goes on owning that record.
    Shared<FriendRecord>& record = records[id];
    if (!record) record = FriendRecord::ConstructUnscored(true, "", "");
    return *record;
}

}  // namespace

void GameCenterHub::Awake() {
    SocialHub::Awake();
    // An unregistered instance must not subscribe, or it would answer the plug-in's events as
    // well.
    if (!IsRegistered()) return;
    Services::OnAuthenticated.Add(this, &GameCenterHub::OnPlayerAuthenticated);
    Services::OnAuthenticationFailed.Add(this, &GameCenterHub::OnAuthenticationFailed);
    Services::OnScoreReported.Add(this, &GameCenterHub::OnScoreReported);
    Services::OnScoreReportFailed.Add(this, &GameCenterHub::OnScoreReportFailed);
    Services::OnPlayerScoresLoaded.Add(this, &GameCenterHub::RouteScoreResult);
    Services::OnPlayerScoresFailed.Add(this, &GameCenterHub::OnScoreRequestFailed);
    Services::OnPlayerDataLoaded.Add(this, &GameCenterHub::OnPlayerDataLoaded);
    Services::OnPlayerDataFailed.Add(this, &GameCenterHub::HandleFriendsFailure);
    Services::OnAchievementReported.Add(this, &GameCenterHub::OnAchievementReported);
    Services::OnPhotoLoaded.Add(this, &GameCenterHub::OnPhotoFileLoaded);
    Services::OnPhotoFailed.Add(this, &GameCenterHub::OnPhotoFileFailed);
    // Goes straight to UpdateLeaderboard, past the matching of pending requests that
    // RouteScoreResult does.
    Services::OnLeaderboardLoaded.Add(this, &GameCenterHub::UpdateLeaderboard);
    Services::OnLeaderboardFailed.Add(this, [] { OnLeaderboardFailed.Raise(leaderboardFailedText); });
}

void GameCenterHub::Authenticate() {
    if (IsAuthenticated() || authenticating) return;
    authenticating = true;
    Services::Get().Authenticate(true);
}

void GameCenterHub::SignOut() {
    if (!IsAuthenticated()) return;
    isSignedOutByPlayer = true;
    SetSignInCancelled(1);
    OnSignedOut.Raise();
}

void GameCenterHub::OnPlayerAuthenticated() {
    // This must come first: IsAuthenticated is false while the flag is set, and the flushes,
    // RetrieveFriends and LoadLocalPlayerPhoto would then return without sending anything.
    isSignedOutByPlayer = false;
    SocialIdentity::CacheLocale();
    FlushScores();
    FlushAchievements();
    Services::Get().ShowCompletionBanners();
    RetrieveFriends(false, false);
    LoadLocalPlayerPhoto();
    SocialHub::OnPlayerAuthenticated();
}

void GameCenterHub::RetrieveFriends(bool withPhotos, bool largePhotos) {
    if (IsAuthenticated()) Services::Get().RetrieveFriends(withPhotos, largePhotos);
}

void GameCenterHub::LoadPlayers(const List<std::string>& ids, bool withPhotos, bool largePhotos) {
    if (IsAuthenticated()) Services::Get().LoadPlayerData(ids, withPhotos, largePhotos);
}

void GameCenterHub::OnPlayerDataLoaded(const Players& players) {
    // The friends are brought up to date first, because both the event and the score request below
    // use them.
    UpdateFriends(players);
    OnFriendsUpdated.Raise(friends);
    // The ids include the local player, whom UpdateFriends adds, so the player's own score is
    // asked for too. The pending value stays set, since RouteScoreResult needs it to recognise the
    // reply.
    if (pendingFriendsLeaderboard) LoadScoresForPlayers(GetIds(friends), *pendingFriendsLeaderboard);

    FriendMap loaded;
    for (const Services::Player& player : players) {
        // Blank ids are left out and the first of two equal ids wins. Unlike the friends above,
        // this map holds the players of this reply alone, whether they are friends or not.
        if (!player.id.empty() && !loaded.Contains(player.id)) loaded[player.id] = ToRecord(player);
    }
    OnFriendsLoaded.Raise(loaded);
}

void GameCenterHub::UpdateFriends(const Players& players) {
    const auto update = [this](const std::string& id, const std::string& name) {
        // A known friend is changed in place, so a picture path stored earlier survives the
        // update.
        FriendRecord& record = Enter(friends, id);
        record.id = id;
        record.name = name;
    };
    for (const Services::Player& player : players) {
        if (player.isFriend) update(player.id, player.name);
    }
    // Also when the player's photo came first and left a record without a name.
    update(GetPlayerId(), GetPlayerAlias());
}

/// The wait ends before anyone hears of it, so that a handler may ask again.
void GameCenterHub::HandleFriendsFailure(const std::string& message) {
    const bool wasLeaderboardPending = std::exchange(pendingFriendsLeaderboard, std::nullopt).has_value();
    SocialHub::HandleFriendsFailure(message);
    if (wasLeaderboardPending) OnLeaderboardFailed.Raise(leaderboardFailedText);
}

// Raises nothing when no friends' leaderboard is awaited.
void GameCenterHub::FailFriendsLeaderboard() {
    if (std::exchange(pendingFriendsLeaderboard, std::nullopt)) OnLeaderboardFailed.Raise(leaderboardFailedText);
}

void GameCenterHub::LoadLocalPlayerPhoto() {
    if (IsAuthenticated()) Services::Get().LoadLocalPlayerPhoto();
}

void GameCenterHub::OnPhotoFileLoaded(const std::string& id, const std::string& path) {
    Enter(friends, id).pictureUrl = path;
    OnPhotoLoaded.Raise(id);
}

// Only the path is stored, so the picture is loaded from it at each call. An unknown id gives
// null.
Shared<Texture2D> GameCenterHub::GetPhoto(const std::string& id) const {
    return HasFriend(id) ? FriendFiles::LoadPicture(GetFriend(id)->pictureUrl) : nullptr;
}

void GameCenterHub::LoadFriendScores(const std::string& leaderboardId) {
    if (!IsAuthenticated()) return;
    // Set before the friends are fetched, because OnPlayerDataLoaded looks here to see whether
    // scores are wanted.
    pendingFriendsLeaderboard = leaderboardId;
    RetrieveFriends(false, false);
}

void GameCenterHub::LoadLocalPlayerScore(const std::string& leaderboardId) {
    if (!IsAuthenticated()) return;
    pendingLocalScore = {leaderboardId, GetPlayerId()};
    LoadScoresForPlayers({GetPlayerId()}, leaderboardId);
}

void GameCenterHub::LoadPlayerScore(const std::string& leaderboardId, const std::string& playerId) {
    if (!IsAuthenticated()) return;
    pendingPlayerScore = {leaderboardId, playerId};
    LoadScoresForPlayers({playerId}, leaderboardId);
}

void GameCenterHub::LoadScoresForPlayers(const List<std::string>& ids, const std::string& leaderboardId) {
    Services::Get().RetrieveScoresForPlayers(ids, leaderboardId);
}

bool GameCenterHub::ScoreRequest::IsAnsweredBy(const ScoreResult& result) const {
    // The reply must hold exactly one score, for the right leaderboard and player. If player 7 was
    // asked for on board A, a reply with the scores of 7 and 8 is no match and is treated as a
    // list.
    return result.leaderboardId == leaderboardId && result.scores.Count() == 1 && result.scores[0].playerId == playerId;
}

void GameCenterHub::RouteScoreResult(const ScoreResult& result) {
    // An empty reply names no player, so IsAnsweredBy could never match it and it takes a path of
    // its own.
    if (result.scores.empty()) return RouteEmptyResult(result);
    // The local request is tried first. When both requests name the same player and leaderboard,
    // the first reply settles this one and the second settles the other.
    if (pendingLocalScore && pendingLocalScore->IsAnsweredBy(result)) {
        // Cleared before the event, so that a request made by a handler is not wiped out
        // afterwards.
        pendingLocalScore.reset();
        return OnLocalScoreReady.Raise(ToRecord(result.scores[0]));
    }
    if (pendingPlayerScore && pendingPlayerScore->IsAnsweredBy(result)) {
        pendingPlayerScore.reset();
        return OnPlayerScoreReady.Raise(ToRecord(result.scores[0]));
    }
    FriendList records;
    for (const Services::Score& score : result.scores) records.push_back(ToRecord(score));
    OnScoresLoaded.Raise(records);
    if (std::exchange(pendingFriendsLeaderboard, std::nullopt)) UpdateLeaderboard(result);
}

void GameCenterHub::RouteEmptyResult(const ScoreResult& result) {
    // Without a score there is no player to compare, so the leaderboard alone decides.
    if (pendingPlayerScore && pendingPlayerScore->leaderboardId == result.leaderboardId) {
        pendingPlayerScore.reset();
        return OnPlayerScoreFailed.Raise(noScoreText);
    }
    OnScoresFailed.Raise(noScoreText);
    // An empty optional equals no string, so this also returns when no friends' leaderboard is
    // awaited.
    if (pendingFriendsLeaderboard != result.leaderboardId) return;
    pendingFriendsLeaderboard.reset();
    OnLeaderboardEmpty.Raise();
}

// A failure brings a message but neither leaderboard nor player. It cannot be tied to one request,
// so it ends all that are waiting.
void GameCenterHub::OnScoreRequestFailed(const std::string& message) {
    if (const auto request = std::exchange(pendingLocalScore, std::nullopt)) {
        OnLocalScoreFailed.Raise(request->leaderboardId, message);
    }
    if (std::exchange(pendingPlayerScore, std::nullopt)) OnPlayerScoreFailed.Raise(message);
    OnScoresFailed.Raise(message);
    FailFriendsLeaderboard();
}

void GameCenterHub::UpdateLeaderboard(const ScoreResult& result) {
    if (result.scores.empty()) return OnLeaderboardEmpty.Raise();
    FriendMap& leaderboard = leaderboards[result.leaderboardId];
    // Merges into the stored leaderboard, where a player missing from this result keeps the
    // earlier record. With players 1 and 2 stored and 2 and 3 in the result, the event carries 1,
    // 2 and 3.
    for (const Services::Score& score : result.scores) Enter(leaderboard, score.playerId).CopyFrom(*ToRecord(score));
    OnLeaderboardLoaded.Raise(result.leaderboardId, leaderboard);
}

void GameCenterHub::SendScore(std::int64_t score, const std::string& leaderboardId) {
    Services::Get().ReportScore(score, leaderboardId);
}

void GameCenterHub::FlushScores() {
    if (!IsAuthenticated()) return;
    // Sending removes nothing. OnScoreReported does that on confirmation, so an unconfirmed score
    // goes out again at the next flush.
    for (const auto& [leaderboardId, score] : stores.pendingScores) SendScore(score, leaderboardId);
}

void GameCenterHub::OnScoreReported(const std::string& leaderboardId) {
    stores.pendingScores.Remove(leaderboardId);
    OnReportDone.Raise(leaderboardId);
}

void GameCenterHub::IssueScoreChallenge(std::int64_t score, const std::string& leaderboardId,
                                        const List<std::string>& ids, const std::string& message) {
    Services::Get().IssueScoreChallenge(score, leaderboardId, ids, message);
}

void GameCenterHub::SendAchievement(const std::string& id, float percent) {
    Services::Get().ReportAchievement(id, percent);
}

void GameCenterHub::FlushAchievements() {
    if (!IsAuthenticated()) return;
    // A confirmation clears the progress store alone, so completed achievements are sent at each
    // flush.
    for (const auto& [id, percent] : stores.completedAchievements) SendAchievement(id, percent);
    for (const auto& [id, percent] : stores.achievementProgress) SendAchievement(id, percent);
}

void GameCenterHub::OpenLeaderboardView(const std::string& leaderboardId) {
    Services::Get().ShowView(Services::View::Leaderboards, Services::TimeScope::AllTime, leaderboardId);
}

void GameCenterHub::OpenAchievementsView() {
    Services::Get().ShowView(Services::View::Achievements, Services::TimeScope::AllTime, "");
}
