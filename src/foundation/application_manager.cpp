/*
 * Brings up the outside services, then watches the screen and the connection for the rest of the
 * game. Awake installs the service views, push registration and usage reports and notes the
 * orientation; Start, once the scene's other managers exist, logs the missing ones and may sign in
 * through SocialHub. From then on Update turns a changed orientation into an event, and each
 * resume starts a coroutine that polls for a connection and announces the result.
 */
#include "foundation/application_manager.h"

#include "online/device/service_views.h"
#include "online/friends/friend_score_store.h"
#include "online/notifications/push_registration.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "online/social/social_identity.h"
#include "platform/services/analytics_plugin.h"
#include "platform/services/application.h"
#include "platform/services/service_settings.h"
#include "progression/player_progress.h"

VELTRANE_COMPONENT(ApplicationManager);

namespace {

constexpr int connectionRetries = 10;
constexpr float retrySeconds = 0.3f;

/// Each number after the first is one decimal place, so that 8.10 stays below 9.
std::optional<float> ReadVersion(std::string_view text) {
    double version = 0;
    int place = 0;
    for (const std::string& piece : Text::Split(text, ".")) {
        const std::optional<int> number = Text::ParseInt(piece);
        if (!number) return std::nullopt;
        // For example, 10.12.4 gives 10 + 0.9 + 0.04 = 10.94: a later number above 9 is cut to 9
        // so that it cannot carry into the place before it.
        version += (place == 0 ? *number : std::min(*number, 9)) / std::pow(10.0, place);
        ++place;
    }
    return static_cast<float>(version);
}

/// What a scene holding this manager must hold too, since nothing makes them on first use.
List<std::string> FindMissingServices() {
    List<std::string> missing;
    if (!SocialIdentity::Exists()) missing.push_back("SocialIdentity");
    if (!FacebookService::Exists()) missing.push_back("FacebookService");
    if (!SocialHub::Exists()) missing.push_back("SocialHub");
    if (!FriendScoreStore::Exists()) missing.push_back("FriendScoreStore");
    return missing;
}

}  // namespace

bool ApplicationManager::IsInternetReachable() { return Application::IsInternetReachable(); }

bool ApplicationManager::ParseOsVersion(float minimum) {
    const List<std::string> words = Text::Split(SystemInfo::GetOperatingSystem(), " ");
    // The version is taken from the third word; a shorter name gives false without a log.
    if (words.Count() < 3) return false;
    const std::optional<float> version = ReadVersion(words[2]);
    if (!version) Debug::LogError("No version can be read from \"{}\"", SystemInfo::GetOperatingSystem());
    return version && minimum <= *version;
}

bool ApplicationManager::IsPortrait() const {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

void ApplicationManager::Awake() {
    Application::SetRunInBackground(false);
    ServiceViews::Install();
    orientation = Screen::GetOrientation();
    if (!PushRegistration::Instance) GetGameObject().AddComponent<PushRegistration>();
    AnalyticsPlugin::Get().StartUsageReports(ServiceSettings::Get("usageProjectId"));
    DontDestroyOnLoad(GetGameObject());
}

void ApplicationManager::Start() {
    // Every manager of the scene has woken by now.
    const List<std::string> missing = FindMissingServices();
    if (!missing.empty()) Debug::LogError("{}: its scene holds no {}", GetPath(), Text::Join(missing, ", "));
    if (SocialHub::Exists() && !SocialHub::WasSignInCancelled() && PlayerProgress::GetStartedFlag()) {
        SocialHub::GetInstance().Authenticate();
    }
}

void ApplicationManager::Update() {
    if (Screen::GetOrientation() == orientation) return;
    // Stored before the event is raised, so that a handler calling IsPortrait gets the new answer.
    orientation = Screen::GetOrientation();
    OnOrientationChanged.Raise(orientation);
}

void ApplicationManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Ends a wait left from an earlier resume, which would otherwise announce a second result.
    StopAllCoroutines();
    StartCoroutine(WaitForConnection());
}

Routine ApplicationManager::WaitForConnection() {
    OnReachabilityCheckStarted.Raise();
    // The connection is tested before each wait, so one that is already there costs no delay.
    for (int tries = 0; tries < connectionRetries && !IsInternetReachable(); ++tries) {
        co_await WaitForSeconds{retrySeconds};
    }
    // Asked afresh, so a connection that came during the last wait still counts.
    OnReachabilityChecked.Raise(IsInternetReachable());
}
