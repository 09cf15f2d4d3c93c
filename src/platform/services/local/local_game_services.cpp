/*
 * Plays the part of an online game service with one file of records and a list of friends.
 * Authenticate loads both into memory, and later requests are answered from there; results and
 * failures are posted as service messages, not returned. Scores and achievements are two tables in
 * the same records, and both are changed through KeepBest and SaveTable, which write the file
 * before memory follows. Rankings are worked out anew for each request by GetScores.
 */
#include "platform/services/local/local_game_services.h"

#include "platform/net/digest.h"
#include "platform/services/alert_view.h"
#include "platform/services/service_messages.h"
#include "platform/services/system_info.h"

namespace {

using ServiceMessages::Post;

constexpr std::string_view scoresTable = "scores";
constexpr std::string_view achievementsTable = "achievements";
constexpr const char* signedOut = "The player is not signed in";
constexpr const char* notSaved = "The player is not signed in, or the record could not be saved";

}  // namespace

void LocalGameServices::Authenticate(bool) {
    const std::optional<Json> saved = file.Read();
    // Returning here leaves an earlier sign-in, with its records and friends, as it was.
    if (!saved) return Post(OnAuthenticationFailed, "The player's records cannot be read");
    records = *saved;
    friends = findFriends ? findFriends() : List<StandInPlayer>();
    isAuthenticated = true;
    Post(OnAuthenticated);
}

// The id is "local-" and the first 16 of the hash's 40 hex digits. It stays the same as long as
// the device's identifier does, and is empty before sign-in.
std::string LocalGameServices::GetPlayerId() const {
    // Player ids are shown to others, so this must not give away the device's identifier.
    return isAuthenticated ? "local-" + Digest::Sha1Hex(SystemInfo::GetDeviceUniqueIdentifier()).substr(0, 16) : "";
}

std::string LocalGameServices::GetPlayerAlias() const { return isAuthenticated ? SystemInfo::GetUserName() : ""; }

void LocalGameServices::RetrieveFriends(bool, bool) {
    if (!isAuthenticated) return Post(OnPlayerDataFailed, signedOut);
    List<Player> players;
    for (const StandInPlayer& other : friends) players.push_back({other.id, other.name, true});
    Post(OnPlayerDataLoaded, players);
}

// Answers in the order asked. An id given twice is answered once, and one that is neither the
// player's nor a friend's is left out without a failure.
void LocalGameServices::LoadPlayerData(const List<std::string>& playerIds, bool, bool) {
    if (!isAuthenticated) return Post(OnPlayerDataFailed, signedOut);
    List<Player> players;
    for (const std::string& id : playerIds) {
        if (std::ranges::count(players, id, &Player::id) > 0) continue;
        if (id == GetPlayerId()) {
            players.push_back({id, GetPlayerAlias(), true});
        } else if (const StandInPlayer* other = FindFriend(id)) {
            players.push_back({id, other->name, true});
        }
    }
    Post(OnPlayerDataLoaded, players);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    // A score below the stored best also counts as reported, since KeepBest fails only when a
    // needed save does.
    if (!KeepBest(scoresTable, leaderboardId, score)) return Post(OnScoreReportFailed, notSaved);
    Post(OnScoreReported, leaderboardId);
}

void LocalGameServices::RetrieveScoresForPlayers(const List<std::string>& playerIds, const std::string& leaderboardId) {
    if (!isAuthenticated) return Post(OnPlayerScoresFailed, signedOut);
    Post(OnPlayerScoresLoaded, GetScores(leaderboardId, playerIds));
}

void LocalGameServices::RetrieveLeaderboard(const std::string& leaderboardId) {
    if (!isAuthenticated) return Post(OnLeaderboardFailed, signedOut);
    Post(OnLeaderboardLoaded, GetScores(leaderboardId, GetEverybody()));
}

void LocalGameServices::ReportAchievement(const std::string& achievementId, float percent) {
    // Rounding down keeps 99.9 at 99, so that an achievement does not count as reached too early.
    // Values outside the range are pulled in: 140 becomes 100 and -5 becomes 0.
    const int wholePercent = Mathf::FloorToInt(Mathf::Clamp(percent, 0.0f, 100.0f));
    if (!KeepBest(achievementsTable, achievementId, wholePercent)) return Post(OnAchievementReportFailed, notSaved);
    Post(OnAchievementReported, achievementId);
}

// Only this table is emptied; SaveTable writes the scores back as they were.
void LocalGameServices::ResetAchievements() { SaveTable(achievementsTable, Json::MakeObject()); }

void LocalGameServices::ShowView(View view, TimeScope, const std::string& leaderboardId) {
    // The texts are asked for at each showing. Without a source for them the view still opens,
    // with empty titles and with ids in place of leaderboard names.
    const ViewTexts texts = viewTexts ? viewTexts() : ViewTexts();
    Alert alert{.buttons = {texts.close}};
    if (view == View::Achievements) {
        alert.title = texts.achievementsTitle;
        alert.rows = ListAchievements(texts);
    } else if (leaderboardId.empty()) {
        alert.title = texts.leaderboardsTitle;
        alert.rows = ListBests(texts);
    } else {
        alert.title = texts.nameLeaderboard ? texts.nameLeaderboard(leaderboardId) : leaderboardId;
        alert.rows = ListRanking(texts, leaderboardId);
    }
    if (alert.rows.empty()) alert.message = texts.empty;
    AlertView::Show(std::move(alert));
}

List<AlertRow> LocalGameServices::ListAchievements(const ViewTexts& texts) const {
    const Json progress = GetTable(achievementsTable);
    // A missing entry, or one that is no integer, counts as 0 and shows no percentage. 40 shows as
    // "40%", and 100 shows as "100%" with the row marked.
    const auto rowFor = [&](const std::string& id, std::string title, std::string description) {
        const Json* reached = progress.Find(id);
        const std::int64_t percent = reached && reached->IsInteger() ? *reached->AsInteger() : 0;
        return AlertRow{.heading = std::move(title),
                        .detail = std::move(description),
                        .trail = percent > 0 ? Text::Format("{}%", percent) : "",
                        .isMarked = percent >= 100};
    };
    List<AlertRow> rows;
    for (const Achievement& achievement : texts.achievements) {
        rows.push_back(rowFor(achievement.id, achievement.title, achievement.description));
    }
    // What the game no longer describes is still the player's.
    for (const auto& [id, value] : progress.GetMembers()) {
        if (std::ranges::count(texts.achievements, id, &Achievement::id) == 0) rows.push_back(rowFor(id, id, ""));
    }
    return rows;
}

List<AlertRow> LocalGameServices::ListBests(const ViewTexts& texts) const {
    List<AlertRow> rows;
    for (const auto& [id, value] : GetTable(scoresTable).GetMembers()) {
        const std::int64_t best = value.IsInteger() ? *value.AsInteger() : 0;
        rows.push_back({.heading = texts.nameLeaderboard ? texts.nameLeaderboard(id) : id,
                        .trail = texts.formatScore ? texts.formatScore(best) : std::to_string(best)});
    }
    return rows;
}

List<AlertRow> LocalGameServices::ListRanking(const ViewTexts& texts, const std::string& leaderboardId) const {
    List<AlertRow> rows;
    // Friends and player without a score on this leaderboard get no row, so the list may be empty
    // and ShowView then shows its message.
    for (const Score& score : GetScores(leaderboardId, GetEverybody()).scores) {
        rows.push_back({.lead = std::to_string(score.rank),
                        .heading = score.playerName,
                        .trail = texts.formatScore ? texts.formatScore(score.value) : std::to_string(score.value),
                        .isMarked = score.playerId == GetPlayerId()});
    }
    return rows;
}

// Gives a copy, so that KeepBest can change it while `records` stays as it is until the save
// succeeds. A table not yet written reads as empty.
Json LocalGameServices::GetTable(std::string_view table) const {
    const Json* entries = records.Find(table);
    return entries ? *entries : Json::MakeObject();
}

bool LocalGameServices::KeepBest(std::string_view table, const std::string& id, std::int64_t value) {
    Json entries = GetTable(table);
    // With 500 stored, reporting 400 or 500 is a success that writes nothing, and 600 goes on to
    // be saved. A stored entry that is no integer compares as lower than any value, so it is
    // replaced.
    if (const Json* best = entries.Find(id); best && best->AsInteger() >= value) return true;
    entries.Set(id, value);
    return SaveTable(table, std::move(entries));
}

// Changes a copy of all records and takes it over only once it is on disk, so memory does not run
// ahead of the file when a write fails.
bool LocalGameServices::SaveTable(std::string_view table, Json entries) {
    Json updated = records;
    updated.Set(table, std::move(entries));
    // The sign-in test has to come first: before sign-in `records` has not been loaded, and
    // writing it would wipe the saved tables.
    if (!isAuthenticated || !file.Write(updated)) return false;
    records = std::move(updated);
    return true;
}

List<std::string> LocalGameServices::GetEverybody() const {
    // The player's place at the front also decides ties in GetScores.
    List<std::string> everybody{GetPlayerId()};
    for (const StandInPlayer& other : friends) everybody.push_back(other.id);
    return everybody;
}

// The pointer leads into `friends` and holds only until the next sign-in replaces that list. Null
// when no friend has this id.
const StandInPlayer* LocalGameServices::FindFriend(const std::string& id) const {
    const auto found = std::ranges::find(friends, id, &StandInPlayer::id);
    return found == friends.end() ? nullptr : &*found;
}

GameServicesPlugin::ScoreResult LocalGameServices::GetScores(const std::string& leaderboardId,
                                                             const List<std::string>& playerIds) const {
    ScoreResult result{leaderboardId};
    const auto enter = [&](const std::string& id, const std::string& name, std::int64_t value) {
        // Repeated ids would otherwise take up several ranks.
        if (std::ranges::count(result.scores, id, &Score::playerId) > 0) return;
        result.scores.push_back(
            {.leaderboardId = leaderboardId, .value = value, .playerId = id, .playerName = name, .isFriend = true});
    };
    const Json ownScores = GetTable(scoresTable);
    const Json* ownBest = ownScores.Find(leaderboardId);
    for (const std::string& id : playerIds) {
        const StandInPlayer* other = FindFriend(id);
        // The player's score comes from the saved records, a friend's from the bests that came
        // with the friend. Whoever has none is left out, not entered with 0.
        if (id == GetPlayerId() && ownBest && ownBest->IsInteger()) {
            enter(id, GetPlayerAlias(), *ownBest->AsInteger());
        } else if (const std::int64_t* best = other ? other->bests.Find(leaderboardId) : nullptr) {
            enter(id, other->name, *best);
        }
    }
    // Equal scores keep the order of `playerIds`. With the player at 300 and friends at 500 and
    // 300, the ranks are 1 for the first friend, 2 for the player and 3 for the other friend; ties
    // do not share a rank.
    std::ranges::stable_sort(result.scores, std::ranges::greater(), &Score::value);
    for (int i = 0; i < result.scores.Count(); ++i) result.scores[i].rank = i + 1;
    return result;
}
