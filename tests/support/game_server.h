#pragma once

#include <map>
#include <mutex>

#include "platform/core/json.h"
#include "platform/core/list.h"
#include "platform/net/www_form.h"
#include "support/loopback_server.h"

/// The game, settings and push servers of docs/server.md in one, over real HTTP. It refuses a wrong signature.
/// While it lives, the game's three addresses lead to it.
class GameServer {
public:
    static constexpr const char* time = "2031-04-09 17:05:00";

    GameServer();
    ~GameServer();

    /// Replaces a path's usual reply.
    void Answer(const std::string& path, std::string body, int status = 200) {
        http.Answer(path, std::move(body), status);
    }
    void SetSetting(const std::string& key, std::string text);
    /// The forms that have come for a path, oldest first.
    List<WWWForm> GetForms(const std::string& path) const;

private:
    using Table = std::map<std::string, std::string>;

    void Route(const char* path, std::function<std::string(const Json& data)> reply);
    void RoutePush(const char* path, const char* signedField);
    bool IsSigned(const WWWForm& form, const char* field) const;
    void ServePlayers();
    void ServeScores();
    void ServeGifts();
    void ServeRecords();
    void ServeSaves();

    const std::string secret;
    std::mutex mutex;
    /// Whatever is stored as a text, by what it is and then by whose.
    std::map<std::string, Table> tables;
    std::map<std::string, Json> gifts;
    /// Last, so that its threads end before what they use.
    LoopbackServer http;
};
