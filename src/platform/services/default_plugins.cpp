// What the plug-ins answer when their service is not there.

#include <map>

#include "platform/services/ad_network_plugin.h"
#include "platform/services/alert_view.h"
#include "platform/services/device_plugin.h"
#include "platform/services/game_services_plugin.h"
#include "platform/services/service_messages.h"
#include "platform/services/share_plugin.h"
#include "platform/services/social_login_plugin.h"

namespace {

using ServiceMessages::Post;

constexpr const char* unavailable = "The service is not available";

// The events lie beside the plug-in, not in it, so that listeners stay subscribed when Install
// replaces the plug-in.
struct AdNetwork {
    Shared<AdNetworkPlugin> plugin;
    std::map<AdFormat, AdNetworkPlugin::Events> events;
};

// By network name. Looking up an unknown name adds an empty entry, and references to entries stay
// valid as others are added.
std::map<std::string, AdNetwork> adNetworks;

}  // namespace

void GameServicesPlugin::Authenticate(bool) { Post(OnAuthenticationFailed, unavailable); }
void GameServicesPlugin::RetrieveFriends(bool, bool) { Post(OnPlayerDataFailed, unavailable); }
void GameServicesPlugin::LoadPlayerData(const List<std::string>&, bool, bool) { Post(OnPlayerDataFailed, unavailable); }
void GameServicesPlugin::LoadLocalPlayerPhoto() { Post(OnPhotoFailed, unavailable); }
void GameServicesPlugin::ReportScore(std::int64_t, const std::string&) { Post(OnScoreReportFailed, unavailable); }
void GameServicesPlugin::RetrieveLeaderboard(const std::string&) { Post(OnLeaderboardFailed, unavailable); }
void GameServicesPlugin::ReportAchievement(const std::string&, float) { Post(OnAchievementReportFailed, unavailable); }
void GameServicesPlugin::RetrieveScoresForPlayers(const List<std::string>&, const std::string&) {
    Post(OnPlayerScoresFailed, unavailable);
}

void SocialLoginPlugin::Login() { Post(OnLoginFailed, unavailable); }
// The profile, friends and query events carry failure and result together, so the message comes
// with an empty result.
void SocialLoginPlugin::RequestProfile() { Post(OnProfileLoaded, unavailable, std::nullopt); }
void SocialLoginPlugin::RequestFriends() { Post(OnFriendsLoaded, unavailable, List<User>()); }
void SocialLoginPlugin::Query(const std::string&, const Parameters&) {
    Post(OnQueryAnswered, unavailable, std::nullopt);
}

void SharePlugin::Share(const List<std::string>&) { Post(OnCancelled); }

void DevicePlugin::ShowAlert(const std::string& title, const std::string& message, const List<std::string>& buttons) {
    // The alert has no rows. The answer is posted as the button's text, so buttons with equal
    // texts can't be told apart by the listener.
    AlertView::Show({title, message, buttons, [](const std::string& button) { Post(OnAlertButtonClicked, button); }});
}

AdNetworkPlugin& AdNetworkPlugin::Get(const std::string& network) {
    // Makes the default on first use, and again after a null was installed, so the reference below
    // always has a plug-in behind it.
    if (!adNetworks[network].plugin) Install(network, std::make_shared<AdNetworkPlugin>());
    return *adNetworks[network].plugin;
}

void AdNetworkPlugin::Install(const std::string& network, Shared<AdNetworkPlugin> plugin) {
    // The name must be set before the plug-in is used, since GetEvents finds its events by it.
    if (plugin) plugin->networkName = network;
    adNetworks[network].plugin = std::move(plugin);
}

AdNetworkPlugin::Events& AdNetworkPlugin::GetEvents(AdFormat format) const {
    // Makes the format's events on first use. A default and its replacement under one name share
    // them.
    return adNetworks[networkName].events[format];
}

void AdNetworkPlugin::Load(AdFormat format, const std::string& placement) {
    Post(GetEvents(format).OnLoadFailed, placement, unavailable);
}

void AdNetworkPlugin::Show(AdFormat format, const std::string& placement) {
    // Reports a closing with a failed outcome, so that a game waiting for the ad to close can go
    // on.
    Post(GetEvents(format).OnClosed, placement, AdOutcome::Failed);
}
