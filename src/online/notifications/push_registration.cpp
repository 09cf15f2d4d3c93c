/*
 * Brings the device's push token to the server, posts notices for other players, and schedules
 * local notifications while the game is away. Registration goes from Start or a caller to
 * RegisterForPush, which polls until the plugin has a token and hands it to SendToken. The saved
 * pushTokenSent flag ties the steps together: until an answer from the server sets it, later
 * starts try again if push was accepted. Local notifications are scheduled on pause or quit and
 * cancelled on return.
 */
#include "online/notifications/push_registration.h"

#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/request_digest.h"
#include "foundation/web/web_request.h"
#include "online/device/native_utils.h"
#include "online/server_protocol.h"
#include "online/social/social_identity.h"
#include "platform/core/enum_names.h"
#include "platform/net/digest.h"
#include "platform/net/www.h"
#include "platform/services/application.h"
#include "platform/services/notification_plugin.h"
#include "platform/services/service_settings.h"
#include "progression/energy_timer.h"
#include "progression/upgrades/upgrade_timers.h"

VELTRANE_COMPONENT(PushRegistration);

namespace {

constexpr float registrationDelay = 1;
constexpr float pollSeconds = 2;
/// A wait up to this long is not worth a notification.
constexpr int shortWaitSeconds = 900;

bool IsTokenSent() { return PrefsStore::GetInt(PrefKeys::pushTokenSent) != 0; }

Shared<WWW> Post(const char* path, const WWWForm& form) {
    return WWW::Post(ServiceSettings::Get("pushServerAddress") + path, form);
}

void AnnounceEndOfWait(int seconds, const char* textKey) {
    // The bound itself is excluded: 900 seconds stay silent, 901 are announced.
    if (seconds > shortWaitSeconds) NativeUtils::ScheduleLocalNotification(seconds, Localization::Get(textKey));
}

}  // namespace

void PushRegistration::Start() {
    WebRequest::ResendQueued();
    if (PrefsStore::GetInt(PrefKeys::pushAccepted) == 1 && !IsTokenSent()) {
        Invoke(&PushRegistration::RegisterForPush, registrationDelay);
    }
    DontDestroyOnLoad(GetGameObject());
}

void PushRegistration::RegisterForPush() {
    NotificationPlugin::Get().RegisterForNotifications();
    // The first poll comes after 2 seconds, and polling goes on for as long as there is no token.
    if (!IsTokenSent()) InvokeRepeating(&PushRegistration::PollToken, pollSeconds, pollSeconds);
}

void PushRegistration::PollToken() {
    const std::optional<std::string> token = NotificationPlugin::Get().GetDeviceToken();
    if (!token) return;
    // Polling ends before the token is sent, so a slow request is not followed by a second one
    // from the next poll.
    CancelInvoke();
    SendToken(*token);
}

void PushRegistration::SendToken(const std::string& tokenBytes) {
    const SocialIdentity& identity = SocialIdentity::GetInstance();
    // Polling has already stopped here, so offline or signed out the token waits for the next
    // registration. The flag is still unset, which lets Start begin one.
    if (!Application::IsInternetReachable() || !identity.IsSignedIn()) return;
    const std::string token = Text::ToUpper(Digest::ToHex(tokenBytes));
    WWWForm form;
    form.AddField(PushFields::token, token);
    form.AddField(PushFields::player, identity.GetPlayerId());
    form.AddField(PushFields::name, identity.GetPlayerName());
    form.AddField(PushFields::language, std::string(NameOfEnum(Application::GetSystemLanguage())));
    form.AddField(PushFields::game, PushFields::gameName);
    // Signs the hex text, the same string as in the token field, and not the raw bytes.
    form.AddField(WebRequest::signatureField, RequestDigest::Sign(token));
    StartCoroutine(SendTokenRoutine(form));
}

// Takes the form by value, since the caller's local form is gone while the request is still
// running.
Routine PushRegistration::SendTokenRoutine(WWWForm form) {
    const Shared<WWW> request = Post(ServerPaths::pushToken, form);
    co_await request;
    // An error or an empty answer leaves the flag unset, so the token is sent again after a later
    // start.
    if (request->GetError().empty() && !request->GetText().empty()) PrefsStore::SetInt(PrefKeys::pushTokenSent, 1);
}

void PushRegistration::PostSignedForm(const std::string& targetId, const std::string& senderName,
                                      const std::string& message) {
    if (!Application::IsInternetReachable()) return;
    const std::string digest = RequestDigest::Hash(message);
    WWWForm form;
    form.AddField(PushFields::target, targetId);
    form.AddField(PushFields::name, senderName);
    form.AddField(PushFields::message, message);
    form.AddField(PushFields::digest, digest);
    // The message is signed through its digest, so both must come from the very text in the
    // message field.
    form.AddField(WebRequest::signatureField, RequestDigest::Sign(digest));
    form.AddField(PushFields::game, PushFields::gameName);
    StartCoroutine(PostFormRoutine(form));
}

Routine PushRegistration::PostFormRoutine(WWWForm form) {
    const Shared<WWW> request = Post(ServerPaths::pushMessage, form);
    // Waiting keeps the request alive until it ends. The outcome is not looked at, so a failed
    // notice is not repeated.
    co_await request;
}

void PushRegistration::OnApplicationPause(bool paused) {
    if (!paused) return NativeUtils::CancelLocalNotifications();
    if (EnergyTimer::Exists()) {
        AnnounceEndOfWait(EnergyTimer::GetInstance().GetSecondsToFull(), "notifications.energyFull");
    }
    // Only the shortest remaining time is asked for, so several running upgrades give at most one
    // notification.
    if (UpgradeTimers::Exists()) {
        AnnounceEndOfWait(UpgradeTimers::GetInstance().GetMinRemainingSeconds(), "notifications.upgradeDone");
    }
}
