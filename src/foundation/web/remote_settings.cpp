/*
 * Starts from the interval saved in the preferences and replaces it with the server's, at wake-up
 * and again on each resume. Download fetches the document and hands it to ParseIntInto, which also
 * saves the value, so the next start begins with the last one received. OnLoaded then tells the
 * listeners.
 */
#include "foundation/web/remote_settings.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/text_util.h"
#include "platform/net/www.h"
#include "platform/services/service_settings.h"

VELTRANE_COMPONENT(RemoteSettings);

namespace {

std::string ReadMember(const Json& document, std::string_view name) {
    const Json* member = document.Find(name);
    return member ? member->ToText() : "";
}

}  // namespace

void RemoteSettings::Describe(Schema& schema) {
    schema.Field("defaultInterval", defaultInterval);
    schema.Field("rewardEnabled", rewardEnabled);
}

void RemoteSettings::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    interval = PrefsStore::GetScrambledInt(PrefKeys::rewardInterval, defaultInterval);
    StartCoroutine(Download());
    DontDestroyOnLoad(GetGameObject());
}

void RemoteSettings::OnApplicationPause(bool paused) {
    if (paused) return;
    // A download still under way is dropped, so that an older reply cannot arrive beside the new
    // one.
    StopAllCoroutines();
    StartCoroutine(Download());
}

Routine RemoteSettings::Download() {
    const std::string address = ServiceSettings::Get("remoteSettingsAddress");
    if (address.empty()) co_return;
    // The time keeps caches from answering.
    const Shared<WWW> transfer = WWW::Get(address + "?time=" + Url::Escape(TextUtil::NowString()));
    co_await transfer;
    if (!transfer->GetError().empty() || transfer->GetText().empty()) co_return;

    // A reply that is not an object changes nothing and still counts as loaded; a server fault is not the game's.
    const Json document = Json::Parse(transfer->GetText()).value_or(Json());
    // An explicit null ends the download before OnLoaded, whereas a missing member keeps the
    // current interval and still raises it.
    if (const Json* member = document.Find(PrefKeys::rewardInterval); member && member->IsNull()) co_return;
    interval = ParseIntInto(document, PrefKeys::rewardInterval, interval);
    OnLoaded.Raise();
}

int RemoteSettings::ParseIntInto(const Json& document, std::string_view name, int current) {
    const std::optional<int> value = Text::ParseInt(ReadMember(document, name));
    // With 3600 as the current value, a reply of 1800 is saved and returned, while "abc" leaves
    // the store alone and gives 3600.
    if (value) PrefsStore::SetScrambledInt(name, *value);
    return value.value_or(current);
}

bool RemoteSettings::ParseBoolInto(const Json& document, std::string_view name, bool current) {
    const std::string word = Text::ToLower(Text::Trim(ReadMember(document, name)));
    // Case and surrounding spaces do not matter, so " TRUE " gives true, but "1" and "yes" keep
    // the current value and save nothing.
    if (word != "true" && word != "false") return current;
    const bool value = word == "true";
    PrefsStore::SetScrambledInt(name, value);
    return value;
}
