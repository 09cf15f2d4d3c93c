/*
 * Sends a version request and turns the reply into two flags, one for an update and one for a
 * message. Check asks SendCheck, which limits the rate; OnReply passes the text to ReadReply, and
 * a failure of either the request or the reading ends in Reset, which clears the server's values
 * and both flags. The preferences remember which message was seen and whether the first run is
 * still open.
 */
#include "foundation/web/version_checker.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "platform/services/application.h"

VELTRANE_COMPONENT(VersionChecker);

namespace {

constexpr float secondsBetweenChecks = 60;

std::optional<float> ReadVersion(const Json& reply, std::string_view name) {
    const Json* member = reply.Find(name);
    return member ? Text::ParseFloat(member->ToText()) : std::nullopt;
}

}  // namespace

void VersionChecker::Describe(Schema& schema) { schema.Field("currentVersion", currentVersion); }

void VersionChecker::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    // Read before the current version is stored below, which would hide the 0 that marks a first
    // run. The mark survives restarts until a good reply clears it.
    if (PrefsStore::GetFloat(PrefKeys::buildVersion) == 0) PrefsStore::SetInt(PrefKeys::versionFirstRun, 1);
    isFirstRun = PrefsStore::GetInt(PrefKeys::versionFirstRun) == 1;
    PrefsStore::SetFloat(PrefKeys::buildVersion, currentVersion);
    Check();
}

void VersionChecker::OnApplicationPause(bool paused) {
    if (!paused) Check();
}

void VersionChecker::Check() {
    // Offline nothing is sent, which also keeps version checks out of WebRequest's queue.
    if (Application::IsInternetReachable()) SendCheck();
    updateDue = false;
}

void VersionChecker::StoreVersionA(float version) { PrefsStore::SetFloat(PrefKeys::seenMessageVersion, version); }

void VersionChecker::StoreVersionB(float version) { PrefsStore::SetFloat(PrefKeys::seenUpdateVersion, version); }

void VersionChecker::SendCheck() {
    const double now = Time::GetPreciseRealtimeSinceStartup();
    // The start value of -1000 lets the first check through. After a check at second 5, one at
    // second 65 is refused, as 60 is not more than 60.
    if (now - lastCheckTime <= secondsBetweenChecks) return;
    lastCheckTime = now;
    const Json body = Json::MakeObject({{"game", "veltrane"}, {"platform", "desktop"}});
    WebRequest::Send(path, body.Serialize(), this, &VersionChecker::OnReply);
}

void VersionChecker::OnReply(bool succeeded, const std::string& text) {
    if (!succeeded || !ReadReply(text)) return Reset();
    // On a first run the message is stored as seen before the comparison below, which then finds
    // the two versions equal and leaves no message due.
    if (std::exchange(isFirstRun, false)) {
        StoreVersionA(messageVersion);
        PrefsStore::SetInt(PrefKeys::versionFirstRun, 0);
    }
    updateDue = IsNewerAvailable();
    // While an update is due, messageDue keeps the value it had.
    if (!updateDue) messageDue = messageVersion > PrefsStore::GetFloat(PrefKeys::seenMessageVersion);
}

bool VersionChecker::ReadReply(const std::string& text) {
    // A reply that is no object, such as a portal's page, withdraws the server's values quietly like any other fault.
    const Json reply = Json::Parse(text).value_or(Json());
    const std::optional<float> latest = ReadVersion(reply, "latestVersion");
    const std::optional<float> announced = ReadVersion(reply, "messageVersion");
    const Json* announcement = reply.Find("message");
    if (!latest || !announced || !announcement || announcement->ToText().empty()) return false;
    latestVersion = *latest;
    messageVersion = *announced;
    // A member that is not a string can pass the test above; it leaves the message empty while
    // both versions still count.
    message = announcement->IsString() ? announcement->ToText() : "";
    return true;
}

void VersionChecker::Reset() {
    latestVersion = messageVersion = 0;
    message.clear();
    updateDue = messageDue = false;
}
