#pragma once

#include "online/friends/friend_record.h"
#include "online/server_json.h"
#include "online/social/player_stats.h"

/// Trades statistics with the server. They feed the loading screen's comparison with a rival, and a reward for each
/// friend that grows as the friend plays. It also holds the server calls for gifts and for the time.
class SocialDataService : public Script {
public:
    enum class ComparisonKind { Kills = 0, PowerRating = 1, Rescues = 2, Coins = 3, Missions = 4 };

    /// One statistic of the player and of the rival. Either picture may be null.
    struct Comparison {
        ComparisonKind kind = ComparisonKind::Kills;
        std::string localName;
        std::string rivalName;
        float localScore = 0;
        float rivalScore = 0;
        Shared<Texture2D> localPicture;
        Shared<Texture2D> rivalPicture;
    };

    /// A message that a friend left on the server, by the friend's name as the board has it.
    struct FriendMessage {
        std::string senderName;
        /// 0 or 1, as the inbox hands them out.
        int kind = 0;
    };

    static constexpr int giftLifetimeSeconds = 30 * 24 * 60 * 60;

    static SocialDataService& GetOrCreate();
    static void SetInstance(Ref<SocialDataService> service) { instance = service; }

    /// Null when there is nothing to compare.
    Shared<FriendRecord> GetRival() const { return rival; }
    const Comparison& GetComparison() const { return comparison; }
    void PickRival();
    void RequestFriendStats();
    /// Takes one message at random out of the inbox. Nothing when it holds none, while the board has no friends yet or
    /// is fetching them, which leaves the inbox as it was, or when its sender is no friend on the board, whose message
    /// is dropped, since nobody could say who sent it.
    std::optional<FriendMessage> TakeFriendMessage();
    static Shared<Texture2D> CopyTexture(const Shared<Texture2D>& source);

    // Server calls. Any callback may be empty; offline it runs inside the call.

    /// Decimal texts by StatKeys, uploaded once for each service that is signed in.
    static void PostPlayerStats(const ServerJson::TextTable& levelTable, const ServerJson::TextTable& accountTable);
    /// Whether the card reward is due to the player with these ids.
    static void PostIdsForFlag(const List<std::string>& ids, std::function<void(bool confirmed)> callback);
    /// Fetches the gift messages that wait for the player with these ids. Empty after a failure.
    static void PostIdsForList(const List<std::string>& ids, std::function<void(const List<std::string>&)> callback);
    static void RequestServerTime(std::function<void(bool parsed, DateTime time)> callback);
    /// Asks which of these friends may be sent something. The table is empty after a failure.
    static void ServerPost(const List<std::string>& ids, std::function<void(const ServerJson::TextTable&)> callback);
    /// Those in the answer to ServerPost who may.
    static List<std::string> SelectRecipients(const ServerJson::TextTable& answer);
    /// Leaves messages for friends to fetch. The callback runs whatever the outcome.
    static void ServerPostWithResult(const List<std::string>& ids, const List<std::string>& messages,
                                     int lifetimeSeconds, std::function<void()> callback = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ReportSignInState();
    void HandleStartPressed();
    void HandleFriendsRanked();
    void HandleFriendStats(bool succeeded, const std::string& text);
    Shared<PlayerStats> ReadStats(const Json& element);
    void TakeLocalStats(const std::string& id);
    void BuildComparison(const PlayerStats& rivalStats);
    void HandleRivalPicture(const std::string& id, const Shared<Texture2D>& picture);

    static inline Ref<SocialDataService> instance;

    OrderedMap<std::string, Shared<PlayerStats>> friendStats;
    Shared<PlayerStats> localStats;
    /// The ranking from which the last request was built.
    FriendList rankedFriends;
    Shared<FriendRecord> rival;
    std::string rivalId;
    Comparison comparison;
    double lastStatsRequestTime = -100000;
};
