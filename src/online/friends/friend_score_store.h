#pragma once

#include "foundation/singleton_behaviour.h"
#include "online/friends/friend_record.h"
#include "online/server_json.h"

/// The friends' score board. It joins the friends of both social services, shows a person known to both only once, and
/// announces the ranking when everything that was asked has answered.
class FriendScoreStore : public SingletonBehaviour<FriendScoreStore> {
public:
    /// It stands on the first scene's Application object, with the services that it joins.
    static constexpr bool isPlaced = true;

    using LookupCallback = std::function<void(bool succeeded, const ServerJson::TextTable& byId)>;

    static inline Event<const FriendList&> OnFriendsRanked;
    static inline Event<const FriendMap&> OnFacebookFriendsUpdated;
    static inline Event<const FriendMap&> OnGameCenterFriendsUpdated;
    /// With the player's id. The picture is null when its file could not be read.
    static inline Event<const std::string&, const Shared<Texture2D>&> OnFriendPictureReady;
    static inline Event<> OnGameCenterSignInStarted;
    static inline Event<> OnFacebookLoginStarted;
    static inline Event<> OnFacebookLoggedOut;
    static inline Event<> OnGameCenterSignedOut;
    static inline Event<> OnFacebookPlayerReady;
    static inline Event<> OnGameCenterPlayerReady;

    // The board. The player's own entries count as friends.

    int GetFriendCount() const { return facebook.friends.Count() + gameCenter.friends.Count(); }
    /// Leaves out one entry of the player's at most.
    int GetOtherPlayerCount() const;
    FriendList GetAllFriends() const;
    /// Writes the ranks into the records.
    FriendList GetRankedFriends();
    Shared<FriendRecord> FindFacebookFriend(const std::string& id) const { return FindRecord(facebook.friends, id); }
    Shared<FriendRecord> FindFriend(const std::string& id) const;
    bool IsFacebookFriend(const std::string& id) const { return FindFacebookFriend(id) != nullptr; }
    bool IsGameCenterFriend(const std::string& id) const { return FindRecord(gameCenter.friends, id) != nullptr; }
    bool IsBusy() const { return idLookupPending || gameCenter.friendsPending || facebook.friendsPending; }
    /// Signed in nowhere and online, it announces nothing.
    void RefreshFriends(const std::string& leaderboardId);
    /// Positive when `second` ranks before `first`.
    static int CompareByScore(const FriendRecord& first, const FriendRecord& second);
    /// Best first; equal scores keep their order.
    static void SortByScore(FriendList& records);

    /// These two fetch pictures, which arrive through OnFriendPictureReady.
    void RequestFriendScore(const FriendRecord& record) { RequestScoresForIds({record.id}); }
    void RequestScoresForIds(const List<std::string>& ids);

    // The player.

    Shared<FriendRecord> GetLocalFacebookRecord() const { return facebook.local; }
    Shared<FriendRecord> GetLocalGameCenterRecord() const { return gameCenter.local; }
    std::string GetLocalPlayerName() const;
    bool IsLocalPlayerId(const std::string& id) const;
    /// The sum of the best scores of the campaign's stages and the arena.
    static int ComputeLocalScore();
    /// Moves the player up past those overtaken, without an event.
    void UpdateLocalScore(int score);
    /// The same for the snapshot, whose ranks stay as they are.
    void UpdateSavedLocalScore(int score);

    void SignInGameCenter();
    void SignOutGameCenter();
    void LoginFacebook();
    void LogoutFacebook();

    // The snapshot: the last ranking, kept in a file for when the services cannot be reached.

    const FriendList& GetSavedRecords() const { return savedList; }
    /// The ranking screen plays its changes on the snapshot itself, so that the next one keeps what was seen.
    FriendList& GetSavedRecords() { return savedList; }
    int GetSavedCount() const { return savedList.Count(); }
    /// Saves the board when it holds anybody but the player, and otherwise loads the snapshot.
    void SyncSnapshot();
    void SaveSnapshot() const;
    void LoadSnapshot();

    /// The event ranking, which its screen parks here between visits.
    FriendList GetCachedList() const { return cachedList; }
    void SetCachedList(FriendList records) { cachedList = std::move(records); }

    // Links from a Game Center id to the same person's Facebook id.

    bool HasLinkedId(const std::string& id) const { return !id.empty() && idLinks.Contains(id); }
    std::string GetLinkedId(const std::string& id) const { return HasLinkedId(id) ? idLinks.At(id) : ""; }
    void SaveIdLinks() const;

    /// `kind` is one of RequestKinds. The table is empty unless the reply holds a text for each id.
    static void PostIdLookup(const std::string& kind, const List<std::string>& ids, LookupCallback callback);
    static void PostRequest(const std::string& kind, const ServerJson::TextTable& byId);

protected:
    void Awake() override;

private:
    /// What is known from one of the two services.
    struct Board {
        bool IsWaiting() const { return signInPending || friendsPending; }
        /// The player's entry among the friends, or null.
        Shared<FriendRecord> FindLocalEntry() const { return local ? FindRecord(friends, local->id) : nullptr; }
        void EnterLocalPlayer(int score);
        void RaiseLocalScore(int score);
        void HandRanksAlong();

        bool signInPending = false;
        bool friendsPending = false;
        Shared<FriendRecord> local;
        FriendMap friends;
    };

    void HandleHubPhotoLoaded(const std::string& id);
    void HandleHubSignedIn();
    void HandleHubSignInFailed();
    void HandleHubLeaderboardEmpty();
    void HandleHubLeaderboardLoaded(const std::string& leaderboardId, const FriendMap& records);
    void HandleHubLeaderboardFailed();
    void HandleHubSignedOut();
    void HandleFacebookLoggedIn();
    void HandleFacebookLoginFailed();
    void HandleFacebookScoresLoaded(const FriendMap& records);
    void HandleFacebookScoresFailed();
    void HandleFacebookPictureReady(const std::string& id, const Shared<Texture2D>& picture);
    void HandleFriendListSignIn();

    Routine RefreshSoon();
    static void ReconcileLocalPlayer(Board& board);
    void FinishGameCenterSide();
    void FinishMerge(const Board& other);
    void RaiseFriendsRanked();
    void ForgetFriends(Board& board, int minSavedRecords);

    void SyncIdLinks();
    void HandleIdLookup(bool succeeded, const ServerJson::TextTable& links);
    void LinkLocalIds();
    void ApplyIdLookup(ServerJson::TextTable links);
    void MergeLinkedFriends();

    Board facebook;
    Board gameCenter;
    bool idLookupPending = false;
    ServerJson::TextTable idLinks;
    FriendList savedList;
    FriendList cachedList;
};
