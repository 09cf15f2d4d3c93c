/*
 * Plays the online server for tests, over real HTTP and with its data in memory. The constructor
 * points the address variables at itself and registers the routes; a signed request is unpacked,
 * answered from `tables` or `gifts` and sent back as text. Route takes the mutex around each
 * reply, so the Serve functions need no locking of their own, and what one request stores a later
 * one can read. It has to exist before the game looks up its server addresses.
 */
#include "support/game_server.h"

#include "foundation/web/web_request.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "platform/net/digest.h"
#include "platform/net/www_form.h"
#include "platform/services/service_settings.h"

using namespace ServerMembers;
using ServerJson::GetText;

namespace {

constexpr const char* ok = "ok";
constexpr int forbidden = 403;
constexpr std::array addressVariables = {"VELTRANE_SERVER_ADDRESS", "VELTRANE_SETTINGS_SERVER_ADDRESS",
                                         "VELTRANE_PUSH_SERVER_ADDRESS"};

// Some members carry JSON as text inside the JSON, so they are parsed a second time. Text that is
// missing or does not parse becomes a null value.
Json Unpack(const Json& data, const char* member) { return Json::Parse(GetText(data, member)).value_or(Json()); }

/// The array of what `answer` gives for each id, leaving out nulls.
std::string AnswerEach(const Json& list, const std::function<Json(const std::string&)>& answer) {
    Json reply = Json::MakeArray();
    for (const Json& each : list.GetElements()) {
        // The reply can be shorter than the list of ids, so the caller has to match entries by
        // what they contain and not by position.
        if (Json element = answer(each.ToText()); !element.IsNull()) reply.Append(std::move(element));
    }
    return reply.Serialize();
}

}  // namespace

GameServer::GameServer() : secret(ServiceSettings::Get("requestSecret")) {
    // The last argument overwrites a value that is already set, so an address from the surrounding
    // environment does not win.
    for (const char* variable : addressVariables) setenv(variable, http.GetUrl().c_str(), 1);
    Route(ServerPaths::time, [](const Json&) { return time; });
    Route(ServerPaths::settings,
          [this](const Json& data) { return tables["settings"][GetText(data, SettingsMembers::key)]; });
    RoutePush(ServerPaths::pushToken, PushFields::token);
    RoutePush(ServerPaths::pushMessage, PushFields::digest);
    ServePlayers();
    ServeScores();
    ServeGifts();
    ServeRecords();
    ServeSaves();
}

GameServer::~GameServer() {
    // Later code in the same process would otherwise still be sent to a server that is gone.
    for (const char* variable : addressVariables) unsetenv(variable);
}

void GameServer::SetSetting(const std::string& key, std::string text) {
    // Requests may be handled while a test changes a setting, so this takes the same lock as the
    // replies.
    const std::scoped_lock lock(mutex);
    tables["settings"][key] = std::move(text);
}

// Returns the forms in the order of the server's request log, for an exact match of the path.
// Signatures are not looked at, so refused requests are listed as well.
List<WWWForm> GameServer::GetForms(const std::string& path) const {
    List<WWWForm> forms;
    for (const HttpRequest& request : http.GetRequests()) {
        if (request.url == path) forms.push_back(WWWForm::Parse(request.body));
    }
    return forms;
}

bool GameServer::IsSigned(const WWWForm& form, const char* field) const {
    // The signature is the SHA-1, in hex, of the secret followed directly by the field's text. A
    // form without a signature fails the comparison, as an empty optional equals no text.
    return form.Find(WebRequest::signatureField) == Digest::Sha1Hex(secret + form.Find(field).value_or(""));
}

void GameServer::Route(const char* path, std::function<std::string(const Json&)> reply) {
    // `reply` is captured by value, because the handler is called long after Route has returned.
    http.Handle(path, [this, reply](const HttpRequest& request) {
        const WWWForm form = WWWForm::Parse(request.body);
        // Checked before the body is parsed, so an unsigned request changes no table.
        if (!IsSigned(form, WebRequest::bodyField)) return HttpResponse{.status = forbidden};
        const std::scoped_lock lock(mutex);
        return HttpResponse{.body = reply(Json::Parse(form.Find(WebRequest::bodyField).value_or("")).value_or(Json()))};
    });
}

void GameServer::RoutePush(const char* path, const char* signedField) {
    // Push requests sign a field of their own choosing and store nothing, so there is no lock here
    // and the answer is a bare ok. A test reads what was sent through GetForms.
    http.Handle(path, [this, signedField](const HttpRequest& request) {
        return IsSigned(WWWForm::Parse(request.body), signedField) ? HttpResponse{.body = ok}
                                                                   : HttpResponse{.status = forbidden};
    });
}

void GameServer::ServePlayers() {
    Route(ServerPaths::store, [this](const Json& data) {
        // Kept in a variable so that the members outlive the loop over them. `kind` selects the
        // table and the payload maps each owner to a text, so one request can store texts for
        // several owners.
        const Json texts = Unpack(data, payload);
        for (const auto& [owner, text] : texts.GetMembers()) tables[GetText(data, kind)][owner] = text.ToText();
        return ok;
    });
    Route(ServerPaths::lookup, [this](const Json& data) {
        return AnswerEach(Unpack(data, payload),
                          [&](const std::string& owner) { return tables[GetText(data, kind)][owner]; });
    });
    Route(ServerPaths::postStats, [this](const Json& data) {
        tables["stats"][GetText(data, player)] = GetText(data, accountStats);
        return ok;
    });
    Route(ServerPaths::friendStats, [this](const Json& data) {
        return AnswerEach(data, [&](const std::string& owner) {
            // An owner who posted nothing has an empty text here, which does not parse, so the
            // null result drops that owner from the reply.
            const std::optional<Json> stats = Json::Parse(tables["stats"][owner]);
            return stats ? Json::MakeObject({{id, owner}, {values, *stats}}) : Json();
        });
    });
}

void GameServer::ServeScores() {
    Route(ServerPaths::postScore, [this](const Json& data) {
        // Each board has its own table. The latest score replaces the earlier one, even when it is
        // lower.
        tables["scores." + GetText(data, board)][GetText(data, userId)] = GetText(data, score);
        return ok;
    });
    Route(ServerPaths::friendScores, [this](const Json& data) {
        return AnswerEach(Unpack(data, ids), [&](const std::string& owner) {
            // The score was stored as text; an owner without one has an empty text, gets null and
            // is left out.
            const std::optional<int> posted = Text::ParseInt(tables["scores." + GetText(data, board)][owner]);
            return posted ? Json::MakeObject({{id, owner}, {score, *posted}}) : Json();
        });
    });
}

void GameServer::ServeGifts() {
    Route(ServerPaths::checkRecipients, [this](const Json& data) {
        // Replies with the number of gifts waiting for each id that was asked about.
        const Json asked = Unpack(data, payload);
        Json reply = Json::MakeObject();
        for (const Json& each : asked.GetElements())
            reply.Set(each.ToText(), gifts[each.ToText()].GetElements().size());
        return reply.Serialize();
    });
    Route(ServerPaths::sendGifts, [this](const Json& data) {
        const Json recipients = Unpack(data, ids);
        const Json messages = Unpack(data, values);
        for (const Json& recipient : recipients.GetElements()) {
            // Every recipient gets every message, added after those already waiting: two
            // recipients and three messages make six entries.
            for (const Json& message : messages.GetElements()) gifts[recipient.ToText()].Append(message);
        }
        return ok;
    });
    Route(ServerPaths::fetchGifts, [this](const Json& data) -> std::string {
        const Json owners = Unpack(data, payload);
        for (const Json& owner : owners.GetElements()) {
            // Hands over the gifts of the first owner who has some and clears them in the same
            // step, so they are delivered once. The gifts of owners further down the list stay for
            // a later fetch.
            if (const Json waiting = std::exchange(gifts[owner.ToText()], {}); waiting.IsArray())
                return waiting.Serialize();
        }
        return ServerReplies::noData;
    });
    Route(ServerPaths::cardReward, [](const Json&) { return ServerReplies::confirmed; });
    Route(ServerPaths::inbox, [](const Json&) { return ServerReplies::noData; });
}

void GameServer::ServeRecords() {
    Route(ServerPaths::postRecord, [this](const Json& data) {
        // The whole request is kept as the record, one for each player and mode, and a new one
        // replaces the old.
        tables["records." + GetText(data, RecordMembers::mode)][GetText(data, id)] = data.Serialize();
        return ok;
    });
    Route(ServerPaths::friendRecords, [this](const Json& data) {
        const Table& records = tables["records." + GetText(data, RecordMembers::mode)];
        return AnswerEach(Unpack(data, RecordMembers::friendIds), [&](const std::string& owner) {
            // Looks before reading, so an owner without a record gives null and is left out, and
            // asking adds no empty entry.
            return records.contains(owner) ? Json(records.at(owner)) : Json();
        });
    });
}

void GameServer::ServeSaves() {
    Route(ServerPaths::uploadSave, [this](const Json& data) {
        // One upload per device code; a second one overwrites the first.
        tables["saves"][GetText(data, deviceCode)] = GetText(data, values);
        return ok;
    });
    Route(ServerPaths::querySave, [this](const Json& data) {
        // Only looks, so asking does not use up the save.
        return tables["saves"][GetText(data, deviceCode)].empty() ? "nothing waits" : "an upload waits";
    });
    Route(ServerPaths::downloadSave,
          [this](const Json& data) { return std::exchange(tables["saves"][GetText(data, deviceCode)], {}); });
}
