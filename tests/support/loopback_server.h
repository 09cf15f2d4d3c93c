#pragma once

#include <memory>
#include <vector>

#include "platform/net/curl_backend.h"

/// A real HTTP server on this machine. While it lives the game has the real network and counts as online.
class LoopbackServer {
public:
    enum class Security {
        Plain,
        /// HTTPS with a certificate for 127.0.0.1 that no authority has signed.
        SelfSigned,
    };

    explicit LoopbackServer(HttpLimits limits = {}, Security security = Security::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", or "https://" for a secure one, followed by `path`.
    std::string GetUrl(const std::string& path = "") const;

    /// Paths are matched whole; any other gets status 404. The handler runs on a thread of the server, so it must not
    /// touch the game. The `url` that it sees is the path with its query.
    void Handle(const std::string& path, Http::Handler handler);
    void Answer(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string url);
    /// Takes requests and keeps them waiting until the server is destroyed.
    void NeverAnswer(const std::string& path);

    /// All that have come so far, oldest first.
    std::vector<HttpRequest> GetRequests() const;

    /// Runs frames, giving the network real time between them. False when that has gone on for ten seconds.
    static bool RunUntil(const std::function<bool()>& condition);

private:
    struct State;

    std::unique_ptr<State> state;
};
