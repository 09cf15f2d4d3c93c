#pragma once

#include "platform/services/game_services_plugin.h"
#include "platform/services/local/json_file.h"

/// A game service with one player, who has no friends and no photo. It keeps best scores and achievements in a file.
class LocalGameServices : public GameServicesPlugin {
public:
    explicit LocalGameServices(std::filesystem::path path) : file(std::move(path)) {}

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
    /// An alert that lists the records.
    void ShowView(View view, TimeScope scope, const std::string& leaderboardId) override;

private:
    Json GetTable(std::string_view table) const;
    /// Keeps the higher of the stored value and this one. False when it could not be saved.
    bool KeepBest(std::string_view table, const std::string& id, std::int64_t value);
    bool SaveTable(std::string_view table, Json entries);
    ScoreResult GetScores(const std::string& leaderboardId) const;

    JsonFile file;
    Json records;
    bool isAuthenticated = false;
};
