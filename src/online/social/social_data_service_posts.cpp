/*
 * Sends the social calls to the game's server as JSON and turns the replies into plain values. The
 * three calls that post a list of ids share PostIds and differ in path, member name and reader. A
 * reader sees the text only after a successful request, so to those callbacks a failed request
 * looks the same as a refused or empty answer. The table that ServerPost delivers is what
 * SelectRecipients filters, and the ids it returns can then go to ServerPostWithResult.
 */
#include "foundation/web/web_request.h"
#include "online/server_protocol.h"
#include "online/social/social_data_service.h"
#include "online/social/social_identity.h"

using ServerJson::TextTable;

namespace {

/// Hands `callback` what `read` makes of the reply. A failure gives it the result type's default.
template <class Read, class Callback>
void PostIds(const char* path, const char* member, const List<std::string>& ids, Read read, Callback callback) {
    const Json body = Json::MakeObject({{member, ServerJson::Encode(ids)}});
    WebRequest::Send(path, body.Serialize(), [read, callback](bool succeeded, const std::string& text) {
        // The default comes from the reader's return type: false for IsConfirmation, an empty list
        // for ReadGifts and an empty table for ReadRecipients. A new reader must therefore return
        // a type that can be default-constructed.
        const auto result = succeeded ? read(text) : decltype(read(text))();
        if (callback) callback(result);
    });
}

// The whole text must match; a confirmation with anything around it counts as false.
bool IsConfirmation(const std::string& text) { return text == ServerReplies::confirmed; }

List<std::string> ReadGifts(const std::string& text) {
    // This reply is a plain marker for an empty result, so it is handled before the text is parsed
    // as an array.
    if (text == ServerReplies::noData) return {};
    const Json reply = ServerJson::ParseArray(text, "the gifts").value_or(Json());
    List<std::string> messages;
    for (const Json& message : reply.GetElements()) messages.push_back(message.ToText());
    return messages;
}

TextTable ReadRecipients(const std::string& text) {
    const Json reply = ServerJson::ParseObject(text, "the recipients").value_or(Json());
    TextTable answer;
    for (const auto& [id, value] : reply.GetMembers()) answer[id] = value.ToText();
    return answer;
}

}  // namespace

void SocialDataService::PostPlayerStats(const TextTable& levelTable, const TextTable& accountTable) {
    List<std::string> ids = SocialIdentity::GetSignedInIds();
    // GetSignedInIds puts the hub's id first, so after the reversal a Facebook id is posted before
    // it. With nobody signed in the list is empty and nothing is sent.
    std::ranges::reverse(ids);
    for (const std::string& id : ids) {
        // Each table is serialized on its own and travels as a string inside the body, so a reader
        // of the body has to parse those two members a second time.
        const Json body =
            Json::MakeObject({{ServerMembers::player, id},
                              {ServerMembers::levelStats, ServerJson::ToObject(levelTable).Serialize()},
                              {ServerMembers::accountStats, ServerJson::ToObject(accountTable).Serialize()}});
        WebRequest::Send(ServerPaths::postStats, body.Serialize());
    }
}

void SocialDataService::PostIdsForFlag(const List<std::string>& ids, std::function<void(bool)> callback) {
    PostIds(ServerPaths::cardReward, ServerMembers::ids, ids, IsConfirmation, std::move(callback));
}

void SocialDataService::PostIdsForList(const List<std::string>& ids,
                                       std::function<void(const List<std::string>&)> callback) {
    PostIds(ServerPaths::fetchGifts, ServerMembers::payload, ids, ReadGifts, std::move(callback));
}

void SocialDataService::RequestServerTime(std::function<void(bool, DateTime)> callback) {
    WebRequest::Send(ServerPaths::time, "{}", [callback](bool succeeded, const std::string& text) {
        // Whitespace around the reply is trimmed before parsing. If no time can be read, the
        // callback gets false with a default DateTime, so it must check the flag before using the
        // time.
        const std::optional<DateTime> time = DateTime::Parse(Text::Trim(text));
        if (succeeded && !time) Debug::LogWarning("Cannot read the server time ({} bytes)", text.size());
        if (callback) callback(time.has_value(), time.value_or(DateTime()));
    });
}

void SocialDataService::ServerPost(const List<std::string>& ids, std::function<void(const TextTable&)> callback) {
    PostIds(ServerPaths::checkRecipients, ServerMembers::payload, ids, ReadRecipients, std::move(callback));
}

List<std::string> SocialDataService::SelectRecipients(const TextTable& answer) {
    List<std::string> ids;
    for (const auto& [id, value] : answer) {
        // ParseInt gives no value for text that is no number, and no value never equals 0. An
        // answer of a: "0", b: "1", c: "x" therefore selects a alone.
        if (Text::ParseInt(value) == 0) ids.push_back(id);
    }
    return ids;
}

void SocialDataService::ServerPostWithResult(const List<std::string>& ids, const List<std::string>& messages,
                                             int lifetimeSeconds, std::function<void()> callback) {
    const Json body = Json::MakeObject({{ServerMembers::ids, ServerJson::Encode(ids)},
                                        {ServerMembers::values, ServerJson::Encode(messages)},
                                        {ServerMembers::lifetime, lifetimeSeconds}});
    // The callback runs after a failure too and takes no argument, so it means that the request
    // has ended, not that the gifts arrived.
    WebRequest::Send(ServerPaths::sendGifts, body.Serialize(), [callback](bool, const std::string&) {
        if (callback) callback();
    });
}
