#pragma once

#include "foundation/singleton_behaviour.h"
#include "foundation/web/web_request.h"
#include "online/friends/friend_record.h"
#include "online/social/report_stores.h"

/// The game's one way to the platform's social service. This base needs no platform: it signs in at once and takes its
/// friends from test files. GameCenterHub talks to the plug-in.
class SocialHub : public SingletonBehaviour<SocialHub> {
public:
    /// The first scene's Application object holds the variant that the game runs.
    static constexpr bool isPlaced = true;

    /// A request from a friend, as it was stored.
    struct StoredRequest {
        Json content;
        std::string extra;
    };
    /// A member that is no text has no value.
    using ServerData = OrderedMap<std::string, std::optional<std::string>>;

    // Failures carry a message.
    static inline Event<> OnSignedIn;
    static inline Event<> OnSignInRewardGranted;
    static inline Event<const std::string&> OnSignInFailed;
    static inline Event<> OnSignedOut;
    /// With every friend known so far.
    static inline Event<const FriendMap&> OnFriendsUpdated;
    static inline Event<const std::string&> OnFriendsUpdateFailed;
    /// With the players just loaded, friends or not.
    static inline Event<const FriendMap&> OnFriendsLoaded;
    static inline Event<const std::string&> OnFriendsFailed;
    /// The three answers to LoadFriendScores.
    static inline Event<const std::string&, const FriendMap&> OnLeaderboardLoaded;
    static inline Event<> OnLeaderboardEmpty;
    static inline Event<const std::string&> OnLeaderboardFailed;
    /// With the leaderboard whose score was confirmed.
    static inline Event<const std::string&> OnReportDone;
    static inline Event<const std::string&> OnReportFailed;
    /// The server's replies to PostEventScore. Subscribe before the call.
    static inline Event<bool, const std::string&> OnEventScorePosted;
    static inline Event<bool, const std::string&> OnRegionalEventScorePosted;
    static inline Event<const Shared<FriendRecord>&> OnPlayerScoreReady;
    static inline Event<const std::string&> OnPlayerScoreFailed;
    static inline Event<const FriendList&> OnScoresLoaded;
    static inline Event<const std::string&> OnScoresFailed;
    static inline Event<const Shared<FriendRecord>&> OnLocalScoreReady;
    /// The leaderboard comes before the message.
    static inline Event<const std::string&, const std::string&> OnLocalScoreFailed;
    /// With the id of a player for whom GetPhoto now has a picture.
    static inline Event<const std::string&> OnPhotoLoaded;
    static inline Event<const std::string&> OnPhotoFailed;
    static inline Event<const ServerData&> OnServerDataLoaded;
    static inline Event<const std::string&> OnServerDataFailed;
    static inline Event<> OnRequestsStored;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    // Signing in.

    virtual bool CanAuthenticate() const { return true; }
    virtual bool IsAuthenticated() const { return isSignedInLocally; }
    /// IsAuthenticated for callers that must not create a hub.
    static bool IsSignedIn() { return Exists() && GetInstance().IsAuthenticated(); }
    bool IsAuthenticating() const { return authenticating; }
    virtual void Authenticate();
    /// The player's switch: signed out, the game no longer uses the service, and does not sign in to it by itself.
    virtual void SignOut();
    virtual std::string GetPlayerId() const;
    virtual std::string GetPlayerAlias() const;
    bool CheckOnlineAndSignedIn(bool showsAlert) const;
    /// Such a player is not signed in automatically again.
    static bool WasSignInCancelled();
    static void SetSignInCancelled(int cancelled);
    static bool IsSignInRewardGranted();
    static void SetSignInRewardGranted(int granted);

    // Friends. The player is one of them.

    virtual void RetrieveFriends(bool withPhotos, bool largePhotos);
    virtual void LoadPlayers(const List<std::string>& ids, bool withPhotos = false, bool largePhotos = false);
    virtual void LoadLocalPlayerPhoto() {}
    /// A new texture each time, or null.
    virtual Shared<Texture2D> GetPhoto(const std::string& /*id*/) const { return nullptr; }
    FriendMap GetFriendsCopy() const { return friends; }
    int GetFriendCount() const { return friends.Count(); }
    bool HasFriend(const std::string& id) const { return GetFriend(id) != nullptr; }
    Shared<FriendRecord> GetFriend(const std::string& id) const { return FindRecord(friends, id); }
    void NotifyFriends() const;
    /// Reads a file of the content folder, skipping malformed lines.
    static FriendMap LoadTestFriends(const std::string& fileName);

    // Scores.

    virtual void LoadFriendScores(const std::string& leaderboardId);
    virtual void LoadLocalPlayerScore(const std::string& leaderboardId);
    virtual void LoadPlayerScore(const std::string& leaderboardId, const std::string& playerId);
    virtual void LoadScoresForPlayers(const List<std::string>& ids, const std::string& leaderboardId);
    int GetLeaderboardCount() const { return leaderboards.Count(); }
    /// Both are null for what is not held.
    const FriendMap* GetLeaderboard(const std::string& leaderboardId) const;
    Shared<FriendRecord> GetLeaderboardEntry(const std::string& leaderboardId, const std::string& playerId) const;
    /// The best score for each leaderboard is kept until the service has confirmed it.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, bool alsoToFacebook);
    virtual void FlushScores() {}
    virtual void IssueScoreChallenge(std::int64_t /*score*/, const std::string& /*leaderboardId*/,
                                     const List<std::string>& /*ids*/, const std::string& /*message*/) {}
    /// Posts to the running event's world and regional boards on the game's server.
    static void PostEventScore(int score);

    // Achievements and statistics.

    bool IsAchievementDone(const std::string& id) const { return stores.completedAchievements.Contains(id); }
    void CompleteAchievement(const std::string& id) { ReportAchievement(id, 100); }
    void ReportAchievementProgress(const std::string& id, float current, float target);
    void ReportAchievement(const std::string& id, float percent);
    virtual void FlushAchievements() {}
    virtual void ResetAchievements() {}
    /// For services that keep statistics.
    virtual void RecordStat(const std::string& /*key*/, int /*value*/) {}
    virtual void FlushStats() {}

    // The service's own views. The first four sign in if they must, and then carry on.

    void ShowLeaderboards();
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievements();
    void SubmitStatsSignedIn();
    virtual void ShowPlatformView() {}
    /// Tells the service that the friends' ranking has covered the screen.
    virtual void OnRankingOpened() {}

    // Incoming requests.

    /// Leaves out those that hold no JSON object.
    List<StoredRequest> GetRequests() const;
    void StoreRequest(const std::string& id, const std::string& extra, const std::string& json);
    void ClearRequests() { stores.ClearRequests(); }

    void RequestServerData(const Json& payload) { PostToServer(payload, &SocialHub::OnServerReply); }
    static void PostToServer(const Json& payload, WebRequest::Callback callback);

protected:
    void Awake() override;
    virtual void OnPlayerAuthenticated();
    void OnAuthenticationFailed(const std::string& message);
    virtual void HandleFriendsFailure(const std::string& message);

    // Called only while signed in.
    virtual void SendScore(std::int64_t /*score*/, const std::string& leaderboardId) {
        OnReportDone.Raise(leaderboardId);
    }
    virtual void SendAchievement(const std::string& /*id*/, float /*percent*/) {}
    /// All of them for an empty id.
    virtual void OpenLeaderboardView(const std::string& /*leaderboardId*/) {}
    virtual void OpenAchievementsView() {}

    bool authenticating = false;
    FriendMap friends;
    OrderedMap<std::string, FriendMap> leaderboards;
    ReportStores stores;

private:
    using Action = void (SocialHub::*)();

    void SignInThen(Action action);
    void GrantSignInReward();
    Routine LoadTestLeaderboard(std::string leaderboardId);
    static void OnServerReply(bool succeeded, const std::string& text);

    bool isSignedInLocally = false;
    /// These run after the next sign-in. A failed one drops the action but not the leaderboard.
    Action pendingAction = nullptr;
    std::optional<std::string> pendingLeaderboardView;
};
