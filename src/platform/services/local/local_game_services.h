#pragma once

#include <functional>

#include "platform/services/alert_view.h"
#include "platform/services/game_services_plugin.h"
#include "platform/services/local/json_file.h"
#include "platform/services/local/stand_in_players.h"

/// A game service on this machine. Its player keeps best scores and achievements in a file; the friends, who have no
/// photos, are whoever `findFriends` gives at each sign-in, with the bests it gives them.
class LocalGameServices : public GameServicesPlugin {
public:
    using FriendSource = std::function<List<StandInPlayer>()>;

    explicit LocalGameServices(std::filesystem::path path, FriendSource findFriends = {})
        : file(std::move(path)), findFriends(std::move(findFriends)) {}

    void Authenticate(bool allowLoginScreen) override;
    bool IsAuthenticated() const override { return isAuthenticated; }
    std::string GetPlayerId() const override;
    std::string GetPlayerAlias() const override;

    void RetrieveFriends(bool withPhotos, bool largePhotos) override;
    void LoadPlayerData(const List<std::string>& playerIds, bool withPhotos, bool largePhotos) override;

    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void RetrieveScoresForPlayers(const List<std::string>& playerIds, const std::string& leaderboardId) override;
    void RetrieveLeaderboard(const std::string& leaderboardId) override;
    void ReportAchievement(const std::string& achievementId, float percent) override;
    void ResetAchievements() override;
    /// An alert that lists the achievements, the player's bests, or the ranking of one leaderboard.
    void ShowView(View view, TimeScope scope, const std::string& leaderboardId) override;

private:
    List<AlertRow> ListAchievements(const ViewTexts& texts) const;
    /// The player's best on each leaderboard.
    List<AlertRow> ListBests(const ViewTexts& texts) const;
    List<AlertRow> ListRanking(const ViewTexts& texts, const std::string& leaderboardId) const;
    Json GetTable(std::string_view table) const;
    /// The player first, then the friends.
    List<std::string> GetEverybody() const;
    const StandInPlayer* FindFriend(const std::string& id) const;
    /// The scores of these players on the leaderboard, best first, ranked among themselves.
    ScoreResult GetScores(const std::string& leaderboardId, const List<std::string>& playerIds) const;
    /// Keeps the higher of the stored value and this one. False when it could not be saved.
    bool KeepBest(std::string_view table, const std::string& id, std::int64_t value);
    bool SaveTable(std::string_view table, Json entries);

    JsonFile file;
    FriendSource findFriends;
    List<StandInPlayer> friends;
    Json records;
    bool isAuthenticated = false;
};
