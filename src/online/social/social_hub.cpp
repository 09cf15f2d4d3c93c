/*
 * Holds the platform-independent half of the hub: the sign-in sequence, reports of scores and
 * achievements, and traffic with the game's server. A view requested while signed out is parked,
 * Authenticate is called, and OnPlayerAuthenticated runs what was parked. Scores and achievements
 * are recorded in stores before anything is sent, so those made while signed out are kept. Stores
 * are loaded in Awake and saved when the application pauses or quits. Results leave through static
 * events, which can be subscribed to without a hub.
 */
#include "online/social/social_hub.h"

#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_identity.h"
#include "platform/services/application.h"
#include "platform/services/game_services_plugin.h"
#include "progression/event_window.h"

VELTRANE_COMPONENT(SocialHub);

namespace {

/// A post that nobody was waiting for is not announced to whoever subscribes before its reply.
WebRequest::Callback ForwardTo(const Event<bool, const std::string&>& event) {
    // Subscribers are looked for when the post is made, not when the reply comes. Without one, the
    // request goes out with an empty callback.
    if (!event.HasSubscribers()) return {};
    // The event is captured by reference and used when the reply arrives, so it must outlive the
    // request. The static events of SocialHub do; a local one would not.
    return [&event](bool succeeded, const std::string& text) { event.Raise(succeeded, text); };
}

}  // namespace

void SocialHub::Awake() {
    SingletonBehaviour::Awake();
    // An instance that is not registered neither loads nor saves, so its unloaded stores cannot
    // replace the saved ones.
    if (IsRegistered()) stores.Load();
}

void SocialHub::OnApplicationPause(bool paused) {
    if (paused && IsRegistered()) stores.Save();
}

bool SocialHub::WasSignInCancelled() { return PrefsStore::GetInt(PrefKeys::signInCancelled) == 1; }

void SocialHub::SetSignInCancelled(int cancelled) { PrefsStore::SetInt(PrefKeys::signInCancelled, cancelled); }

bool SocialHub::IsSignInRewardGranted() { return PrefsStore::GetScrambledInt(PrefKeys::signInRewardGranted) > 0; }

void SocialHub::SetSignInRewardGranted(int granted) {
    PrefsStore::SetScrambledInt(PrefKeys::signInRewardGranted, granted);
}

void SocialHub::OnPlayerAuthenticated() {
    // Each slot is emptied before its request runs. If the action finds the player still signed
    // out, it parks itself again through SignInThen, and clearing the slot afterwards would lose
    // that. When both slots are filled, the action runs before the leaderboard.
    if (const Action action = std::exchange(pendingAction, nullptr)) (this->*action)();
    if (const auto leaderboardId = std::exchange(pendingLeaderboardView, std::nullopt)) ShowLeaderboard(*leaderboardId);
    SetSignInCancelled(0);
    authenticating = false;
    if (!IsSignInRewardGranted()) GrantSignInReward();
    OnSignedIn.Raise();
}

void SocialHub::GrantSignInReward() {
    // The flag is stored before the event, so a subscriber that asks already sees the reward as
    // granted, and a further sign-in does not grant it twice.
    SetSignInRewardGranted(1);
    OnSignInRewardGranted.Raise();
}

void SocialHub::OnAuthenticationFailed(const std::string& message) {
    // Only a message with one of these two texts counts as the player's own refusal. After any
    // other failure the stored mark stays as it was.
    if (Text::Contains(message, GameServicesPlugin::cancelledText) ||
        Text::Contains(message, GameServicesPlugin::declinedText)) {
        SetSignInCancelled(1);
    }
    // The state is reset before the event, so a subscriber may start a new sign-in from its
    // handler without having the new action wiped here.
    pendingAction = nullptr;
    authenticating = false;
    OnSignInFailed.Raise(message);
}

bool SocialHub::CheckOnlineAndSignedIn(bool showsAlert) const {
    const bool isOnline = Application::IsInternetReachable();
    if (isOnline && IsAuthenticated()) return true;
    if (showsAlert) {
        // Being offline decides the text first: a player who is both offline and signed out is
        // told about the connection.
        NativeUtils::ShowAlert(Localization::Get("social.alertTitle"),
                               Localization::Get(isOnline ? "social.notSignedIn" : "social.offline"),
                               {Localization::Get("social.ok")});
    }
    return false;
}

void SocialHub::SignInThen(Action action) {
    if (!CanAuthenticate()) return;
    // The action is set before Authenticate because a sign-in may finish within that call. Callers
    // pass themselves, so after the sign-in they start again from the top and take the signed-in
    // path. A second request replaces the first.
    pendingAction = action;
    Authenticate();
}

void SocialHub::ShowLeaderboards() {
    if (!IsAuthenticated()) return SignInThen(&SocialHub::ShowLeaderboards);
    ShowLeaderboard("");
}

void SocialHub::ShowLeaderboard(const std::string& leaderboardId) {
    if (IsAuthenticated()) {
        // Flushing comes before opening, which lets a derived hub send the scores it still holds
        // before its view appears.
        FlushScores();
        OpenLeaderboardView(leaderboardId);
    } else if (CanAuthenticate()) {
        // An Action takes no argument, so the leaderboard's id needs a slot of its own.
        pendingLeaderboardView = leaderboardId;
        Authenticate();
    }
}

void SocialHub::ShowAchievements() {
    if (!IsAuthenticated()) return SignInThen(&SocialHub::ShowAchievements);
    FlushAchievements();
    OpenAchievementsView();
}

void SocialHub::SubmitStatsSignedIn() {
    if (!IsAuthenticated()) return SignInThen(&SocialHub::SubmitStatsSignedIn);
    FlushStats();
}

void SocialHub::NotifyFriends() const {
    OnFriendsUpdated.Raise(friends);
    OnFriendsLoaded.Raise(friends);
}

void SocialHub::HandleFriendsFailure(const std::string& message) {
    OnFriendsUpdateFailed.Raise(message);
    OnFriendsFailed.Raise(message);
}

const FriendMap* SocialHub::GetLeaderboard(const std::string& leaderboardId) const {
    // The pointer leads into leaderboards, so it must not be kept across a load:
    // LoadTestLeaderboard clears that map.
    return leaderboardId.empty() ? nullptr : leaderboards.Find(leaderboardId);
}

Shared<FriendRecord> SocialHub::GetLeaderboardEntry(const std::string& leaderboardId,
                                                    const std::string& playerId) const {
    const FriendMap* const leaderboard = GetLeaderboard(leaderboardId);
    return leaderboard ? FindRecord(*leaderboard, playerId) : nullptr;
}

void SocialHub::ReportScore(std::int64_t score, const std::string& leaderboardId, bool alsoToFacebook) {
    // Kept whether or not the player is signed in. SendScore below gets the score just reported,
    // not the one in the store.
    stores.KeepHigherScore(leaderboardId, score);
    if (alsoToFacebook) FacebookService::GetInstance().PostScore(static_cast<int>(score), leaderboardId);
    if (IsAuthenticated()) SendScore(score, leaderboardId);
}

void SocialHub::ReportAchievementProgress(const std::string& id, float current, float target) {
    // 3 of 4 gives 75 and 5 of 4 gives 100. With both values at 0 the result is 100, and nothing
    // is divided.
    ReportAchievement(id, current < target ? current / target * 100 : 100);
}

void SocialHub::ReportAchievement(const std::string& id, float percent) {
    // Recording must stay on the left of the &&: the other way round, progress made while signed
    // out would not be recorded.
    if (stores.RecordAchievement(id, percent) && IsAuthenticated()) SendAchievement(id, percent);
}

void SocialHub::PostEventScore(int score) {
    const Shared<FriendRecord> player = FriendScoreStore::GetInstance().GetLocalGameCenterRecord();
    // Without a local record neither board gets the score, even if Facebook has a session.
    if (!player) return;
    const std::string eventId = EventWindow::GetInstance().GetEventId();
    SocialIdentity::PostScore(score, eventId + EventBoardSuffixes::world, player->id, ForwardTo(OnEventScorePosted));

    if (!SocialIdentity::Exists() || !SocialIdentity::GetInstance().IsSignedIn()) return;
    // The regional board uses the id from SocialIdentity, which is Facebook's while it has a
    // session. The same player can thus stand under different ids on the two boards.
    SocialIdentity::PostScore(score, eventId + EventBoardSuffixes::region + SocialIdentity::GetLocale(),
                              SocialIdentity::GetInstance().GetPlayerId(), ForwardTo(OnRegionalEventScorePosted));
}

List<SocialHub::StoredRequest> SocialHub::GetRequests() const {
    List<StoredRequest> decoded;
    for (const auto& [id, request] : stores.requests) {
        // Entries that are empty or do not parse are left out of the result but stay in the store
        // until ClearRequests.
        if (request.json.empty()) continue;
        const std::optional<Json> content = ServerJson::ParseObject(request.json, "a stored request");
        if (content) decoded.push_back({*content, request.extra});
    }
    return decoded;
}

void SocialHub::StoreRequest(const std::string& id, const std::string& extra, const std::string& json) {
    // A request with an id already held replaces the earlier one. The entry is stored before the
    // event because subscribers fetch it through GetRequests.
    stores.requests[id] = {json, extra};
    OnRequestsStored.Raise();
}

void SocialHub::PostToServer(const Json& payload, WebRequest::Callback callback) {
    WebRequest::Send(ServerPaths::socialData, payload.Serialize(), std::move(callback));
}

void SocialHub::OnServerReply(bool succeeded, const std::string& text) {
    if (!succeeded) return OnServerDataFailed.Raise(text);
    const std::optional<Json> reply = ServerJson::ParseObject(text, "the social data");
    if (!reply) return OnServerDataFailed.Raise("The reply is no JSON object");
    ServerData data;
    for (const auto& [key, value] : reply->GetMembers()) {
        // A member that is no string keeps its key, so subscribers can tell it from one that is
        // absent: {"a": "x", "b": 5} gives a the text x and b no value.
        data[key] = value.IsString() ? std::optional(value.ToText()) : std::nullopt;
    }
    OnServerDataLoaded.Raise(data);
}
