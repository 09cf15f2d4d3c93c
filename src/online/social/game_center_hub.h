/*
 * Declares a SocialHub that answers the hub's requests through the game services plug-in. The
 * public overrides pass requests on, and the private handlers receive the replies that Awake
 * subscribes to. The two sides meet in a few members: the sign-out flag, which holds requests
 * back, and the three pending requests, by which a score reply finds the one who asked. Each
 * pending request has a single slot, so a new request of a kind replaces the one still waiting.
 */
#pragma once

#include "online/social/social_hub.h"
#include "platform/services/game_services_plugin.h"

/// The hub on top of the game services plug-in. All score requests share one answer there, so this remembers what was
/// asked: one request of each kind.
class GameCenterHub : public SocialHub {
public:
    // The plug-in can stay signed in after SignOut, so both conditions count. Code that needs a
    // sign-in should ask here and not the plug-in.
    bool IsAuthenticated() const override {
        return !isSignedOutByPlayer && GameServicesPlugin::Get().IsAuthenticated();
    }
    void Authenticate() override;
    /// The platform keeps its own sign-in, which no game can undo, so the hub leaves it unused until the next one.
    void SignOut() override;
    // Takes no notice of SignOut: the plug-in's id is returned afterwards too.
    std::string GetPlayerId() const override { return GameServicesPlugin::Get().GetPlayerId(); }
    std::string GetPlayerAlias() const override { return GameServicesPlugin::Get().GetPlayerAlias(); }

    void RetrieveFriends(bool withPhotos, bool largePhotos) override;
    void LoadPlayers(const List<std::string>& ids, bool withPhotos = false, bool largePhotos = false) override;
    void LoadLocalPlayerPhoto() override;
    Shared<Texture2D> GetPhoto(const std::string& id) const override;

    void LoadFriendScores(const std::string& leaderboardId) override;
    void LoadLocalPlayerScore(const std::string& leaderboardId) override;
    void LoadPlayerScore(const std::string& leaderboardId, const std::string& playerId) override;
    void LoadScoresForPlayers(const List<std::string>& ids, const std::string& leaderboardId) override;
    void FlushScores() override;
    void IssueScoreChallenge(std::int64_t score, const std::string& leaderboardId, const List<std::string>& ids,
                             const std::string& message) override;

    void FlushAchievements() override;
    void ResetAchievements() override { GameServicesPlugin::Get().ResetAchievements(); }
    void ShowPlatformView() override { OpenLeaderboardView(""); }

protected:
    void Awake() override;
    void OnPlayerAuthenticated() override;
    void HandleFriendsFailure(const std::string& message) override;
    void SendScore(std::int64_t score, const std::string& leaderboardId) override;
    void SendAchievement(const std::string& id, float percent) override;
    void OpenLeaderboardView(const std::string& leaderboardId) override;
    void OpenAchievementsView() override;

private:
    using Players = List<GameServicesPlugin::Player>;
    using ScoreResult = GameServicesPlugin::ScoreResult;

    // What a score request for a single player asked for, kept to be compared with the reply.
    struct ScoreRequest {
        bool IsAnsweredBy(const ScoreResult& result) const;

        std::string leaderboardId;
        std::string playerId;
    };

    void OnScoreReported(const std::string& leaderboardId);
    void OnScoreReportFailed(const std::string& message) { OnReportFailed.Raise(message); }
    // Completed achievements stay in their own store, where RecordAchievement uses them to refuse
    // further reports.
    void OnAchievementReported(const std::string& id) { stores.achievementProgress.Remove(id); }
    void RouteScoreResult(const ScoreResult& result);
    void RouteEmptyResult(const ScoreResult& result);
    void OnScoreRequestFailed(const std::string& message);
    void FailFriendsLeaderboard();
    void UpdateLeaderboard(const ScoreResult& result);
    void OnPlayerDataLoaded(const Players& players);
    void UpdateFriends(const Players& players);
    void OnPhotoFileLoaded(const std::string& id, const std::string& path);
    void OnPhotoFileFailed(const std::string& message) { OnPhotoFailed.Raise(message); }

    // Set by SignOut and cleared when the plug-in next reports a sign-in. It is held in memory
    // alone, so a new hub starts with false.
    bool isSignedOutByPlayer = false;
    std::optional<ScoreRequest> pendingLocalScore;
    std::optional<ScoreRequest> pendingPlayerScore;
    /// Its scores are asked for as soon as the friends are known.
    std::optional<std::string> pendingFriendsLeaderboard;
};
