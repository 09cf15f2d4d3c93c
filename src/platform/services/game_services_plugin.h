#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/list.h"
#include "platform/services/plugin.h"

/// Sign-in, friends, leaderboards and achievements. The default refuses every request.
class GameServicesPlugin : public Plugin<GameServicesPlugin> {
public:
    struct Player {
        std::string id;
        std::string name;
        bool isFriend = false;
    };
    struct Score {
        std::string leaderboardId;
        std::int64_t value = 0;
        std::string playerId;
        std::string playerName;
        int rank = 0;
        bool isFriend = false;
    };
    struct ScoreResult {
        std::string leaderboardId;
        List<Score> scores;
    };
    enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };
    enum class View { Leaderboards = 0, Achievements = 1 };
    struct Achievement {
        std::string id;
        std::string title;
        std::string description;
    };
    /// What a stand-in that draws the service's views itself says, in the player's language. Only the game knows its
    /// achievements, its leaderboards and how it writes a score; without it the views show raw ids and digits.
    struct ViewTexts {
        std::string achievementsTitle = "Achievements";
        std::string leaderboardsTitle = "Leaderboards";
        /// Shown where there is nothing to list.
        std::string empty = "-";
        std::string close = "OK";
        /// Every achievement, in the order to list them.
        List<Achievement> achievements;
        std::function<std::string(const std::string& leaderboardId)> nameLeaderboard;
        std::function<std::string(std::int64_t score)> formatScore;
    };
    /// Asked each time a view opens, so that it follows the player's language.
    static inline std::function<ViewTexts()> viewTexts;

    /// A failed sign-in's message holds one of these when the player chose not to sign in.
    static constexpr const char* cancelledText = "cancelled";
    static constexpr const char* declinedText = "declined";

    // Failures carry a message.
    static inline Event<> OnAuthenticated;
    static inline Event<const std::string&> OnAuthenticationFailed;
    static inline Event<const List<Player>&> OnPlayerDataLoaded;
    static inline Event<const std::string&> OnPlayerDataFailed;
    /// The player's id and the path of the picture file.
    static inline Event<const std::string&, const std::string&> OnPhotoLoaded;
    static inline Event<const std::string&> OnPhotoFailed;
    /// The leaderboard's id.
    static inline Event<const std::string&> OnScoreReported;
    static inline Event<const std::string&> OnScoreReportFailed;
    static inline Event<const ScoreResult&> OnPlayerScoresLoaded;
    static inline Event<const std::string&> OnPlayerScoresFailed;
    static inline Event<const ScoreResult&> OnLeaderboardLoaded;
    static inline Event<const std::string&> OnLeaderboardFailed;
    /// The achievement's id.
    static inline Event<const std::string&> OnAchievementReported;
    static inline Event<const std::string&> OnAchievementReportFailed;

    virtual void Authenticate(bool allowLoginScreen);
    virtual bool IsAuthenticated() const { return false; }
    /// Both are empty while signed out.
    virtual std::string GetPlayerId() const { return {}; }
    virtual std::string GetPlayerAlias() const { return {}; }

    /// These two answer with the player data events. Photos that exist follow one by one.
    virtual void RetrieveFriends(bool withPhotos, bool largePhotos);
    virtual void LoadPlayerData(const List<std::string>& playerIds, bool withPhotos, bool largePhotos);
    virtual void LoadLocalPlayerPhoto();

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId);
    /// Answers with the player scores events. Players without a score are left out.
    virtual void RetrieveScoresForPlayers(const List<std::string>& playerIds, const std::string& leaderboardId);
    /// Answers with the leaderboard events.
    virtual void RetrieveLeaderboard(const std::string& leaderboardId);
    /// `percent` runs from 0 to 100.
    virtual void ReportAchievement(const std::string& achievementId, float percent);

    // The rest have no answer.
    virtual void ResetAchievements() {}
    virtual void ShowCompletionBanners() {}
    virtual void IssueScoreChallenge(std::int64_t /*score*/, const std::string& /*leaderboardId*/,
                                     const List<std::string>& /*playerIds*/, const std::string& /*message*/) {}
    /// Opens the service's own view. Without a leaderboard id it shows them all.
    virtual void ShowView(View /*view*/, TimeScope /*scope*/, const std::string& /*leaderboardId*/) {}
};
