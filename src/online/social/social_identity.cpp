/*
 * Joins the hub and Facebook into one player identity and posts scores and queries under it. The
 * getters for id, name and picture make the same choice, so they describe the same account. The
 * posts are static and share one cached locale, which PostFriendQuery refreshes and PostIdentity
 * sends as it stands. PostScore takes its user id from the caller, which lets one score be posted
 * under several ids.
 */
#include "online/social/social_identity.h"

#include "foundation/game_state.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"

VELTRANE_COMPONENT(SocialIdentity);

namespace {

Json ComposeQuery(const std::string& board, const List<std::string>& ids) {
    return Json::MakeObject({{ServerMembers::ids, ServerJson::Encode(ids)}, {ServerMembers::board, board}});
}

/// Only the stages that were flown: a reader takes a stage that is missing as never flown.
Json GetStageBests() {
    Json bests = Json::MakeObject();
    // Stages count from 1, and stageCount itself is included.
    for (int stage = 1; stage <= GameState::stageCount; ++stage) {
        const int best = SocialIdentity::GetStageBest(stage);
        if (best >= 0) bests.Set(LeaderboardIds::Stage(stage), best);
    }
    return bests;
}

}  // namespace

int SocialIdentity::GetStageBest(int stage) {
    constexpr int neverFlown = -1;
    const int best = PrefsStore::GetScrambledInt(PrefKeys::BestScore(PlayMode::Campaign, stage), neverFlown);
    // A missing entry and a saved 0 both become -1, while a saved 350 stays 350. The test for best
    // >= 0 in GetStageBests relies on this.
    return best > 0 ? best : neverFlown;
}

void SocialIdentity::Awake() {
    SingletonBehaviour::Awake();
    if (IsRegistered()) DontDestroyOnLoad(GetGameObject());
}

bool SocialIdentity::IsSignedIn() const {
    return SocialHub::GetInstance().IsAuthenticated() || FacebookService::IsSessionValid();
}

std::string SocialIdentity::GetPlayerId() const {
    // Facebook has to come first here as in the name and picture getters, or one account's id
    // would appear beside the other's name.
    return FacebookService::IsSessionValid() ? FacebookService::GetUserId() : SocialHub::GetInstance().GetPlayerId();
}

std::string SocialIdentity::GetPlayerName() const {
    if (FacebookService::IsSessionValid()) return FacebookService::GetUserName();
    return SocialHub::GetInstance().GetPlayerAlias();
}

Shared<Texture2D> SocialIdentity::GetPlayerPicture() const {
    if (FacebookService::IsSessionValid()) return FacebookService::GetUserPicture();
    // Facebook has been ruled out by now, so GetPlayerId yields the hub's id, the one that the
    // hub's photos are stored under.
    return SocialHub::GetInstance().GetPhoto(GetPlayerId());
}

List<std::string> SocialIdentity::GetSignedInIds() {
    List<std::string> ids;
    // IsSignedIn checks that a hub exists before asking it, so GetInstance is reached only when
    // there is one.
    if (SocialHub::IsSignedIn()) ids.push_back(SocialHub::GetInstance().GetPlayerId());
    if (FacebookService::IsSessionValid()) ids.push_back(FacebookService::GetUserId());
    return ids;
}

void SocialIdentity::CacheLocale() { locale = NativeUtils::GetLocaleValue(); }

const std::string& SocialIdentity::GetLocale() {
    if (!locale) CacheLocale();
    // The reference leads to the shared cache, which CacheLocale overwrites. Copy the text to keep
    // it.
    return *locale;
}

void SocialIdentity::PostFriendQuery(const std::string& board, const List<std::string>& ids,
                                     WebRequest::Callback callback) {
    // Read afresh for each friend query, though this body does not carry it: a later PostIdentity
    // or GetLocale uses the new value.
    CacheLocale();
    WebRequest::Send(ServerPaths::friendScores, ComposeQuery(board, ids).Serialize(), std::move(callback));
}

void SocialIdentity::PostIdentity(const std::string& board, const List<std::string>& ids,
                                  WebRequest::Callback callback) {
    Json body = ComposeQuery(board, ids);
    body.Set(ServerMembers::locale, locale.value_or(""));
    body.Set(ServerMembers::player, GetInstance().GetPlayerId());
    WebRequest::Send(ServerPaths::standing, body.Serialize(), std::move(callback));
}

void SocialIdentity::PostScore(int score, const std::string& board, const std::string& userId,
                               WebRequest::Callback callback) {
    // The stage bests go out as a separate request, as JSON text under the user's id. The callback
    // belongs to the score's request below and says nothing about this one. Posting a score to two
    // boards uploads the bests twice.
    FriendScoreStore::PostRequest(RequestKinds::stageBests, {{userId, GetStageBests().Serialize()}});
    const Json body = Json::MakeObject(
        {{ServerMembers::score, score}, {ServerMembers::userId, userId}, {ServerMembers::board, board}});
    WebRequest::Send(ServerPaths::postScore, body.Serialize(), std::move(callback));
}
