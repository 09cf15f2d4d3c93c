// Recognising a person who is a friend on both services.

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"

using ServerJson::TextTable;

namespace {

// The payload travels as JSON text inside a JSON string, so it is serialized once by itself and
// again with the whole request.
std::string ComposeRequest(const std::string& kind, const Json& payload) {
    return Json::MakeObject({{ServerMembers::kind, kind}, {ServerMembers::payload, payload.Serialize()}}).Serialize();
}

// Answers are matched to ids by position alone. Ids "g1" and "g2" with the reply ["f9", ""] give
// g1 the id f9 and g2 an empty text.
TextTable ReadLookupReply(const List<std::string>& ids, const std::string& text) {
    const std::optional<Json> reply = ServerJson::ParseArray(text, "the id lookup");
    if (!reply) return {};
    const Json::Elements& answers = reply->GetElements();
    // With a different count the positions no longer match, and a friend could be linked to
    // somebody else's id.
    if (answers.size() != ids.size()) {
        Debug::Log("A lookup of {} ids brought {} answers", ids.size(), answers.size());
        return {};
    }
    TextTable byId;
    for (int i = 0; i < ids.Count(); ++i) {
        // A list or an object is no id, and once saved as a link it would keep that friend from being asked again.
        const Json& answer = answers[i];
        byId[ids[i]] = answer.IsArray() || answer.IsObject() ? "" : answer.ToText();
    }
    return byId;
}

/// Enters the player's own two ids, and tells the server unless `links` had them already.
void LinkPlayer(TextTable& links) {
    const std::string gameCenterId = SocialHub::GetInstance().GetPlayerId();
    const std::string facebookId = FacebookService::GetUserId();
    if (links.Contains(gameCenterId) && links.At(gameCenterId) == facebookId) return;
    links[gameCenterId] = facebookId;
    FriendScoreStore::PostRequest(RequestKinds::idLink, {{gameCenterId, facebookId}});
}

}  // namespace

void FriendScoreStore::PostIdLookup(const std::string& kind, const List<std::string>& ids, LookupCallback callback) {
    // The ids are captured by value because the reply is matched against them after this method
    // has returned. The callback runs on failure too, and `succeeded` speaks only for the request:
    // an unreadable reply gives true with an empty table.
    WebRequest::Send(ServerPaths::lookup, ComposeRequest(kind, ServerJson::ToArray(ids)),
                     [ids, callback](bool succeeded, const std::string& text) {
                         const TextTable byId = succeeded ? ReadLookupReply(ids, text) : TextTable();
                         if (callback) callback(succeeded, byId);
                     });
}

void FriendScoreStore::PostRequest(const std::string& kind, const TextTable& byId) {
    WebRequest::Send(ServerPaths::store, ComposeRequest(kind, ServerJson::ToObject(byId)));
}

void FriendScoreStore::SyncIdLinks() {
    List<std::string> unknownIds;
    // Links are looked for in memory, then in the preferences, and only the ids still unknown are
    // sent to the server.
    for (const std::string& id : GetIds(gameCenter.friends)) {
        if (idLinks.Contains(id)) continue;
        if (const std::string saved = PrefsStore::GetString(PrefKeys::FriendIdLink(id)); !saved.empty()) {
            idLinks[id] = saved;
        } else {
            unknownIds.push_back(id);
        }
    }
    if (unknownIds.empty()) return LinkLocalIds();

    // While this is set, RefreshFriends, SignInGameCenter and LoginFacebook turn their callers
    // away. HandleIdLookup clears it whether the lookup succeeded or not.
    idLookupPending = true;
    PostIdLookup(RequestKinds::idLink, unknownIds,
                 [store = Ref<FriendScoreStore>(this)](bool succeeded, const TextTable& links) {
                     if (store) store->HandleIdLookup(succeeded, links);
                 });
}

void FriendScoreStore::HandleIdLookup(bool succeeded, const TextTable& links) {
    idLookupPending = false;
    // After a failed lookup the links known already still serve for a merge, and the ranking is
    // still announced.
    if (!succeeded) return LinkLocalIds();
    ApplyIdLookup(links);
}

void FriendScoreStore::LinkLocalIds() {
    if (SocialHub::GetInstance().IsAuthenticated()) {
        LinkPlayer(idLinks);
        MergeLinkedFriends();
    }
    RaiseFriendsRanked();
}

void FriendScoreStore::ApplyIdLookup(TextTable links) {
    LinkPlayer(links);
    for (const auto& [gameCenterId, facebookId] : links) {
        // An empty answer is not kept, so the next SyncIdLinks finds that id unknown and asks
        // again.
        if (!facebookId.empty()) idLinks[gameCenterId] = facebookId;
    }
    MergeLinkedFriends();
    RaiseFriendsRanked();
}

/// The Facebook entry stays, with the higher of the two scores.
void FriendScoreStore::MergeLinkedFriends() {
    SaveIdLinks();
    for (const auto& [gameCenterId, facebookId] : idLinks) {
        const Shared<FriendRecord> dropped = FindRecord(gameCenter.friends, gameCenterId);
        const Shared<FriendRecord> kept = FindFacebookFriend(facebookId);
        if (!dropped || !kept) continue;
        // Scores of 300 on Facebook and 450 on Game Center leave one entry with 450. This has to
        // happen before the ranking, or the person would take two places.
        kept->score = std::max(kept->score, dropped->score);
        gameCenter.friends.Remove(gameCenterId);
    }
}

void FriendScoreStore::SaveIdLinks() const {
    for (const auto& [gameCenterId, facebookId] : idLinks) {
        PrefsStore::SetString(PrefKeys::FriendIdLink(gameCenterId), facebookId);
    }
}
