#pragma once

#include "platform/scripting.h"

/// Posts a signed text to the game's server. Each request runs on an object of its own, which outlasts scene loads.
class WebRequest : public Script {
public:
    /// Gets the reply, which is never empty, or the reason for the failure.
    using Callback = std::function<void(bool succeeded, const std::string& text)>;
    /// Nothing stands for the service setting "serverAddress".
    using BaseAddress = std::optional<std::string>;

    static constexpr const char* bodyField = "data";
    static constexpr const char* signatureField = "signature";
    static constexpr const char* queuedText = "Offline: the request was queued";
    static constexpr const char* emptyReplyText = "The reply was empty";
    static constexpr const char* errorPrefix = "The request failed: ";
    static constexpr int queueLength = 100;

    /// Offline, the request is saved for ResendQueued and the callback hears of a failure inside this call.
    static WebRequest& Send(std::string path, std::string body, Callback callback = {}, BaseAddress base = {});
    /// Replies to a method, unless its component has been destroyed by then.
    template <class Receiver, class Method>
    static WebRequest& Send(std::string path, std::string body, Receiver* receiver, Method method,
                            BaseAddress base = {}) {
        const auto reply = [target = Ref<Receiver>(receiver), method](bool succeeded, const std::string& text) {
            if (target) std::invoke(method, *target, succeeded, text);
        };
        return Send(std::move(path), std::move(body), Callback(reply), std::move(base));
    }
    /// Sends what was saved while offline, in slot order. Nobody hears the replies.
    static void ResendQueued();

protected:
    void Awake() override;
    /// A request that has not gone out by then waits for the next start, as one made offline does.
    void OnApplicationQuit() override;

private:
    Routine Post();
    void Enqueue();
    void Finish(bool succeeded, const std::string& text);

    std::string baseAddress;
    std::string path;
    std::string body;
    Callback callback;
    bool isSent = false;
    bool isAnswered = false;
};
