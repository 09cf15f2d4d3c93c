/*
 * Takes a request from Send through Post or, when offline, through Enqueue; both end in Finish,
 * which asks for the object's destruction and calls back. Enqueue saves path, body and base
 * address as one JSON entry in a ring of preference slots, and ResendQueued empties the slots and
 * sends the entries as new requests.
 */
#include "foundation/web/web_request.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/request_digest.h"
#include "platform/net/digest.h"
#include "platform/net/www.h"
#include "platform/services/application.h"
#include "platform/services/service_settings.h"

VELTRANE_COMPONENT(WebRequest);

namespace {

constexpr const char* pathMember = "path";
constexpr const char* baseMember = "base";
constexpr float shortestDelay = 0.01f;
constexpr float longestDelay = 0.05f;

// An entry that does not parse or lacks one of the three members is dropped for good, since its
// slot has been cleared by now.
void Resend(const std::string& queued) {
    const Json entry = Json::Parse(queued).value_or(Json());
    const Json* path = entry.Find(pathMember);
    const Json* body = entry.Find(WebRequest::bodyField);
    const Json* base = entry.Find(baseMember);
    if (path && body && base) WebRequest::Send(path->ToText(), body->ToText(), {}, base->ToText());
}

}  // namespace

WebRequest& WebRequest::Send(std::string path, std::string body, Callback callback, BaseAddress base) {
    WebRequest& request = GameObject::Create("WebRequest " + Guid::Create().ToString()).AddComponent<WebRequest>();
    // A resent request brings the address it was queued with, even if the setting has changed
    // since.
    request.baseAddress = base ? std::move(*base) : ServiceSettings::Get("serverAddress");
    request.path = std::move(path);
    request.body = std::move(body);
    request.callback = std::move(callback);
    if (Application::IsInternetReachable()) {
        request.StartCoroutine(request.Post());
    } else {
        // This ends in Finish, so the request returned below is already marked for destruction.
        request.Enqueue();
    }
    return request;
}

void WebRequest::ResendQueued() {
    if (!Application::IsInternetReachable()) return;
    List<std::string> queued;
    for (int slot = 0; slot < queueLength; ++slot) {
        const std::string key = PrefKeys::QueuedRequest(slot);
        if (!PrefsStore::HasScrambledKey(key)) continue;
        queued.push_back(PrefsStore::GetScrambledString(key));
        PrefsStore::DeleteScrambledKey(key);
    }
    // Sending waits until the slots are read and cleared. If the connection drops meanwhile, Send
    // queues the entry again, and a later clearing could delete that new copy.
    for (const std::string& entry : queued) Resend(entry);
}

void WebRequest::Awake() { DontDestroyOnLoad(GetGameObject()); }

void WebRequest::OnApplicationQuit() {
    // The first test leaves out a request that the server may already have, the second one that
    // Enqueue has saved but whose object still exists.
    if (!isSent && !isAnswered) Enqueue();
}

Routine WebRequest::Post() {
    co_await WaitForSeconds{Random::Range(shortestDelay, longestDelay)};
    WWWForm form;
    form.AddField(bodyField, body);
    form.AddField(signatureField, RequestDigest::Sign(body));
    isSent = true;
    const Shared<WWW> transfer = WWW::Post(baseAddress + path, form);
    co_await transfer;

    const std::string reply = transfer->GetText();
    if (!transfer->GetError().empty()) {
        Finish(false, errorPrefix + transfer->GetError());
    } else {
        Finish(!reply.empty(), reply.empty() ? emptyReplyText : reply);
    }
}

void WebRequest::Enqueue() {
    // After slot 99 comes (99 + 1) % 100 = 0, which overwrites an entry still waiting there. Once
    // the ring has wrapped, slot order is no longer the order of age.
    const int slot = (PrefsStore::GetScrambledInt(PrefKeys::lastQueuedRequest) + 1) % queueLength;
    const Json entry = Json::MakeObject({{pathMember, path}, {bodyField, body}, {baseMember, baseAddress}});
    PrefsStore::SetScrambledString(PrefKeys::QueuedRequest(slot), entry.Serialize());
    PrefsStore::SetScrambledInt(PrefKeys::lastQueuedRequest, slot);
    Finish(false, queuedText);
}

void WebRequest::Finish(bool succeeded, const std::string& text) {
    isAnswered = true;
    // Asked for first, so that a callback that throws leaves no runner behind.
    Destroy(GetGameObject());
    if (callback) callback(succeeded, text);
}
