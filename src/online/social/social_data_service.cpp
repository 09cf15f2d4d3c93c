/*
 * Asks the server for the statistics of the ranked friends and of the player, then uses the reply
 * for friend rewards and for a comparison with a rival. A new ranking leads to RequestFriendStats,
 * and HandleFriendStats fills friendStats and lets GrowReward raise the saved rewards. Pressing
 * start runs PickRival, which moves the player's own statistics to localStats, draws a friend from
 * the rest and has BuildComparison fill the comparison. The rival's picture follows later through
 * an event. Apart from that, the service reports the sign-in state and hands out friends' messages
 * from the inbox.
 */
#include "online/social/social_data_service.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/core/enum_names.h"
#include "platform/graphics/texture.h"
#include "platform/services/analytics_plugin.h"
#include "progression/message_inbox.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(SocialDataService);

namespace {

constexpr float signInReportDelay = 30;
constexpr float statsRequestDelay = 0.1f;
constexpr float minSecondsBetweenStatsRequests = 5;
constexpr int maxCountedGain = 10000;
constexpr float rewardPerCoin = 0.01f;
constexpr int maxReward = 100;

using Kind = SocialDataService::ComparisonKind;
const std::map<std::string, Kind> kindsByKey{{StatKeys::coins, Kind::Coins},
                                             {StatKeys::rescues, Kind::Rescues},
                                             {StatKeys::kills, Kind::Kills},
                                             {StatKeys::missions, Kind::Missions},
                                             {StatKeys::powerRating, Kind::PowerRating}};

void Track(const std::string& category, const std::string& action, std::string_view label) {
    if (AnalyticsPlugin::Get().HasTracker()) AnalyticsPlugin::Get().TrackEvent(category, action, std::string(label));
}

// Callers take an empty id to mean that there is no hub player.
std::string GetHubPlayerId() { return SocialHub::Exists() ? SocialHub::GetInstance().GetPlayerId() : ""; }

/// False for a friend seen for the first time, who only gets a baseline.
bool GrowReward(const PlayerStats& stats) {
    const std::string baselineKey = PrefKeys::FriendBaseline(stats.id);
    // Must be read before the new baseline is stored, after which a newcomer would look like a
    // known friend.
    const bool hadBaseline = PrefsStore::HasKey(baselineKey);
    const std::int64_t previous = PrefsStore::GetInt(baselineKey);
    const int current = stats.Get(StatKeys::coins);
    PrefsStore::SetInt(baselineKey, current);
    if (!hadBaseline) return false;

    // The subtraction is done in 64 bits, so it cannot overflow an int. A loss counts as 0 and a
    // gain above 10000 as 10000. Going from 1200 to 3700 coins gives a gain of 2500, and 2500 *
    // 0.01 makes 25 for the reward.
    const auto gain = static_cast<float>(std::clamp<std::int64_t>(current - previous, 0, maxCountedGain));
    const std::string rewardKey = PrefKeys::FriendReward(stats.id);
    const int reward = PrefsStore::AddToCount(PrefsStore::GetInt(rewardKey), Mathf::RoundToInt(gain * rewardPerCoin));
    // The reward saved for one friend stays between 0 and 100, however much is gained.
    PrefsStore::SetInt(rewardKey, std::clamp(reward, 0, maxReward));
    return true;
}

/// Looks at no more of the player's statistics than the rival has.
List<std::string> FindComparableKeys(const PlayerStats& local, const PlayerStats& rival) {
    List<std::string> keys = local.GetKeys();
    keys.Remove(StatKeys::playTime);
    // Taking the smaller count means that the list can shrink but not grow, which would add empty
    // keys.
    keys.resize(std::min(keys.Count(), rival.values.Count()));
    keys.RemoveIf([&](const std::string& key) { return !rival.values.Contains(key); });
    return keys;
}

}  // namespace

SocialDataService& SocialDataService::GetOrCreate() {
    // Awake stores the new component as the instance, so that later calls find it.
    return instance ? *instance : GameObject::Create("SocialData").AddComponent<SocialDataService>();
}

void SocialDataService::Awake() {
    SetInstance(this);
    DontDestroyOnLoad(GetGameObject());
    UiManager::OnStartPressed.Add(this, &SocialDataService::HandleStartPressed);
}

void SocialDataService::OnEnable() {
    FriendScoreStore::OnFriendsRanked.AddWhileEnabled(this, &SocialDataService::HandleFriendsRanked);
}

void SocialDataService::Start() { Invoke(&SocialDataService::ReportSignInState, signInReportDelay); }

void SocialDataService::ReportSignInState() {
    // Two yes-or-no answers give four labels. With a valid Facebook session and the hub signed
    // out, the label is "facebook".
    const bool hasFacebook = FacebookService::Exists() && FacebookService::IsSessionValid();
    const char* const withHub = hasFacebook ? "both" : "gameCenter";
    const char* const withoutHub = hasFacebook ? "facebook" : "neither";
    Track("social", "signIn", SocialHub::IsSignedIn() ? withHub : withoutHub);
}

void SocialDataService::HandleStartPressed() {
    PickRival();
    Track("controls", "mode", NameOfEnum(GameState::GetControlMode()));
}

void SocialDataService::HandleFriendsRanked() {
    // A ranking that comes too soon is dropped, not postponed. After a request at 12.0, one at
    // 16.0 is ignored and one at 17.5 passes. The early start value of lastStatsRequestTime lets
    // the first one through.
    if (Time::GetPreciseTime() - lastStatsRequestTime <= minSecondsBetweenStatsRequests) return;
    lastStatsRequestTime = Time::GetPreciseTime();
    Invoke(&SocialDataService::RequestFriendStats, statsRequestDelay);
}

void SocialDataService::RequestFriendStats() {
    // Cleared before the checks, so that an early return leaves no rival from an older ranking.
    friendStats.clear();
    rival = nullptr;
    if (SocialIdentity::Exists() && !SocialIdentity::GetInstance().IsSignedIn()) return;
    rankedFriends = FriendScoreStore::GetInstance().GetRankedFriends();
    if (rankedFriends.empty()) return;

    List<std::string> ids;
    for (const Shared<FriendRecord>& record : rankedFriends) ids.push_back(record->id);
    // The player's own ids go along, because the reply must also bring the player's side of the
    // comparison.
    if (const std::string hubId = GetHubPlayerId(); !hubId.empty()) ids.push_back(hubId);
    if (FacebookService::Exists()) ids.push_back(FacebookService::GetUserId());
    WebRequest::Send(ServerPaths::friendStats, ServerJson::Encode(ids), this, &SocialDataService::HandleFriendStats);
}

void SocialDataService::HandleFriendStats(bool succeeded, const std::string& text) {
    const std::optional<Json> reply =
        succeeded ? ServerJson::ParseArray(text, "the friends' statistics") : std::nullopt;
    // After a failed request friendStats stays empty, and PickRival then finds no rival.
    if (!reply) return;
    for (const Json& element : reply->GetElements()) {
        const Shared<PlayerStats> stats = ReadStats(element);
        // Those behind a newcomer wait for a later reply.
        if (!stats || !GrowReward(*stats)) return;
    }
}

/// Null for a malformed element.
Shared<PlayerStats> SocialDataService::ReadStats(const Json& element) {
    const Json* const id = element.Find(ServerMembers::id);
    if (!id) {
        Debug::LogWarning("A friend's statistics came without an id");
        return nullptr;
    }
    // The entry is made before the values are parsed, so malformed values can leave it without
    // statistics. If such a friend is drawn, no comparable key is found and BuildComparison drops
    // the rival.
    Shared<PlayerStats>& stats = friendStats[id->ToText()];
    if (!stats) stats = std::make_shared<PlayerStats>(PlayerStats{.id = id->ToText()});

    // The values arrive as JSON text inside the element and so need parsing of their own.
    const std::optional<Json> values =
        ServerJson::ParseObject(ServerJson::GetText(element, ServerMembers::values), "a friend's statistics");
    if (!values) return nullptr;
    for (const auto& [key, value] : values->GetMembers()) {
        // A value that is no whole number is skipped, and the others are still taken.
        if (const std::optional<int> number = Text::ParseInt(value.ToText())) stats->values[key] = *number;
    }
    return stats;
}

void SocialDataService::PickRival() {
    rival = nullptr;
    // The player's own statistics must leave friendStats before the draw, or the player could
    // become the rival. When there are some under both ids, those of Facebook replace those of the
    // hub.
    if (const std::string hubId = GetHubPlayerId(); !hubId.empty()) TakeLocalStats(hubId);
    if (FacebookService::Exists()) TakeLocalStats(FacebookService::GetUserId());
    // localStats is kept between calls, so a second pick still works although the entry has
    // already left friendStats.
    if (!localStats || friendStats.empty()) return;

    // The last of several friends is never drawn.
    const auto [id, stats] = friendStats.begin()[Random::Range(0, friendStats.Count() - 1)];
    // The statistics carry no name, so the friend is looked up in the ranking. An id that is not
    // there, gives no rival.
    const auto found = std::ranges::find(rankedFriends, id, &FriendRecord::id);
    if (found == rankedFriends.end()) return;
    rival = *found;
    BuildComparison(*stats);
}

std::optional<SocialDataService::FriendMessage> SocialDataService::TakeFriendMessage() {
    if (!MessageInbox::Instance || !FriendScoreStore::Exists()) return std::nullopt;
    const FriendScoreStore& board = FriendScoreStore::GetInstance();
    // Until the board has its friends, as in the first moments after a launch, every sender would be unknown and the
    // message lost: it waits in the inbox for a later load.
    if (board.IsBusy() || board.GetFriendCount() == 0) return std::nullopt;
    const std::optional<InboxMessage> message = MessageInbox::Instance->TakeRandomMessage();
    if (!message) return std::nullopt;
    const Shared<FriendRecord> sender = board.FindFriend(message->sender);
    if (!sender) return std::nullopt;
    return FriendMessage{sender->name, message->kind};
}

void SocialDataService::TakeLocalStats(const std::string& id) {
    if (!friendStats.Contains(id)) return;
    // The pointer is copied before the entry is removed, which keeps the statistics alive.
    localStats = friendStats.At(id);
    friendStats.Remove(id);
}

// Needs localStats and rival, which PickRival has set by then. Without a common statistic it takes
// the rival back.
void SocialDataService::BuildComparison(const PlayerStats& rivalStats) {
    const List<std::string> keys = FindComparableKeys(*localStats, rivalStats);
    if (keys.empty()) {
        rival = nullptr;
        return;
    }
    // The upper bound itself is not drawn: three keys give index 0, 1 or 2.
    const std::string& key = keys[Random::Range(0, keys.Count())];
    const SocialIdentity& identity = SocialIdentity::GetInstance();
    // The whole struct is replaced, which also clears the former rival's picture. The old kind is
    // read before the assignment, so a key without a kind of its own keeps the previous one.
    comparison = {.kind = kindsByKey.contains(key) ? kindsByKey.at(key) : comparison.kind,
                  .localName = identity.GetPlayerName(),
                  .rivalName = rival->name,
                  .localScore = static_cast<float>(localStats->Get(key)),
                  .rivalScore = static_cast<float>(rivalStats.Get(key)),
                  .localPicture = CopyTexture(identity.GetPlayerPicture())};
    rivalId = rival->id;
    // Both rivalId and the handler are in place before the request, so a picture delivered during
    // that call is not missed. AddUnique keeps repeated picks from subscribing twice.
    FriendScoreStore::OnFriendPictureReady.AddUnique(this, &SocialDataService::HandleRivalPicture);
    FriendScoreStore::GetInstance().RequestFriendScore(*rival);
}

void SocialDataService::HandleRivalPicture(const std::string& id, const Shared<Texture2D>& picture) {
    // Pictures of other friends come through the same event. The subscription lasts until the
    // rival's own arrives.
    if (id != rivalId) return;
    FriendScoreStore::OnFriendPictureReady.Remove(this, &SocialDataService::HandleRivalPicture);
    comparison.rivalPicture = CopyTexture(picture);
}

Shared<Texture2D> SocialDataService::CopyTexture(const Shared<Texture2D>& source) {
    if (!source) return nullptr;
    // The copy has pixels of its own, so the comparison does not depend on what later happens to
    // the source.
    const auto copy = std::make_shared<Texture2D>(source->GetWidth(), source->GetHeight(), TextureFormat::RGBA32, true);
    copy->SetPixels(source->GetPixels());
    copy->Apply();
    return copy;
}
