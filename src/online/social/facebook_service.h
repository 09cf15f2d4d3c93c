#pragma once

#include "foundation/singleton_behaviour.h"
#include "online/friends/friend_record.h"
#include "platform/services/social_login_plugin.h"

/// The player's Facebook session, friends and pictures; the friends' scores come from the game's own server.
/// This base acts out a login from a test file. FacebookServiceDevice talks to the plug-in.
class FacebookService : public SingletonBehaviour<FacebookService> {
public:
    /// The first scene's Application object holds the variant that the game runs.
    static constexpr bool isPlaced = true;

    static constexpr int connectRewardStars = 250;

    // Failures carry a message.
    static inline Event<const std::string&> OnFriendListFailed;
    /// Answers RequestUsers.
    static inline Event<const FriendMap&> OnFriendListLoaded;
    static inline Event<const std::string&, const Shared<Texture2D>&> OnPictureReady;
    static inline Event<const FriendMap&> OnScoresLoaded;
    static inline Event<const std::string&> OnScoresFailed;
    static inline Event<> OnScorePosted;
    static inline Event<const std::string&> OnScorePostFailed;
    static inline Event<> OnLoggedIn;
    static inline Event<const std::string&> OnLoginFailed;
    static inline Event<> OnConnectRewardGranted;

    /// Blank until the first login, and kept after a logout.
    static const FriendRecord& GetCurrentUser() { return currentUser; }
    static std::string GetUserId() { return currentUser.id; }
    static std::string GetUserName() { return currentUser.name; }
    static Shared<Texture2D> GetUserPicture() { return currentUser.picture; }
    static bool IsSessionValid() { return SocialLoginPlugin::Get().IsSessionValid(); }
    static bool IsConnectRewardGranted();
    static void SetConnectRewardGranted(int granted);

    virtual void Login() { OnSessionOpened(); }
    virtual void Logout() {}
    virtual bool HasPermission() const { return true; }
    /// Loads the profile and then the friends, which completes a login.
    void RequestProfile();
    void RequestUsers(const List<std::string>& ids);
    /// The user is one of them.
    FriendMap GetFriends() const { return friends; }
    int GetFriendCount() const { return friends.Count(); }
    /// Reads a file of the content folder. Nothing, with an error, when a line is malformed.
    static std::optional<FriendMap> LoadTestFriends(const std::string& fileName);

    virtual void LoadScores(const std::string& board);
    void PostScore(int score, const std::string& board);
    /// Since the last login; -1 for none.
    int GetBestPostedScore() const { return bestPostedScore; }

    /// Answers with OnPictureReady, for friends only. A failed download is served from the copy on disk.
    void LoadPicture(const std::string& id, const std::string& url);
    /// Downloads it even when it is held.
    void LoadPictureFor(const FriendRecord& record);
    void LoadPictures(const FriendList& records);
    void ClearPictures();

protected:
    void Awake() override;
    virtual void OnSessionOpened();
    virtual void SendScore(int score, const std::string& board);

    static void ReportLoginFailure(const std::string& message) { OnLoginFailed.Raise(message); }
    static void ReportScoresFailure();
    static void OnScorePostResult(bool succeeded);
    void OnScoresResponse(bool succeeded, const std::string& text);

    FriendMap friends;
    /// The board of a score load that waits for the profile.
    std::optional<std::string> pendingBoard;
    int bestPostedScore = -1;

private:
    void OnProfileLoaded(const std::string& error, const std::optional<SocialLoginPlugin::User>& profile);
    void OnFriendsLoaded(const std::string& error, const List<SocialLoginPlugin::User>& users);
    void OnUsersResponse(const std::string& error, const std::optional<Json>& result);
    void SetCurrentUser(const SocialLoginPlugin::User& user);
    FriendRecord& EnterFriend(const std::string& id);
    void CompleteLogin();
    void GrantConnectReward();
    FriendMap ParseScores(const Json& reply);

    Routine DownloadPicture(std::string id, std::string url);
    static void ApplyPicture(const std::string& id, Shared<Texture2D> picture);

    static inline FriendRecord currentUser;

    bool profilePending = false;
    std::map<std::string, Shared<Texture2D>> pictureCache;
};
