/*
 * Turns the calls and events of the AdMob, Chartboost, Unity Ads and Vungle plug-ins into the
 * events of AdEventHub. Prefetch and Request load an ad, and TryShow marks it as showing; a
 * reward, a close or a return to the game then goes through EndAd or ReportEnd to OnAdResult, if
 * the format is rewarded, and to OnAdEnded. An adapter that overrides OnEnable must call its
 * base's, which subscribes to the closing of ads.
 */
#include "online/ads/ad_adapters.h"

#include "platform/services/application.h"
#include "platform/services/service_settings.h"

VELTRANE_COMPONENT(AdMobInterstitialAdapter);
VELTRANE_COMPONENT(AdMobRewardedAdapter);
VELTRANE_COMPONENT(ChartboostInterstitialAdapter);
VELTRANE_COMPONENT(ChartboostRewardedAdapter);
VELTRANE_COMPONENT(UnityAdsAdapter);
VELTRANE_COMPONENT(VungleAdapter);

namespace {

// The amount must exceed this to count as watched: 1 does, 0.05 does not.
constexpr float adMobRewardThreshold = 0.1f;

}  // namespace

void PluginAdAdapter::OnEnable() {
    GetEvents().OnClosed.AddWhileEnabled(this, [this](const std::string&, AdOutcome how) { HandleClosed(how); });
}

bool PluginAdAdapter::TryShow(const std::string& data) {
    if (!IsReady(data)) {
        Request(data);
        return false;
    }
    // Set before Show, since EndAd would ignore a close reported during that call.
    isShowing = true;
    Show(data);
    return true;
}

void PluginAdAdapter::AnnounceReady() {
    OnAdFailed.Raise(*this);
    OnAdLoaded.Raise(*this);
}

void PluginAdAdapter::EndAd(bool completed) {
    if (isShowing) ReportEnd(completed);
}

void PluginAdAdapter::ReportEnd(bool completed) {
    // Cleared before the events, so that a second end, such as a close after the reward, is
    // dropped by EndAd.
    isShowing = false;
    if (format == AdFormat::RewardedVideo) OnAdResult.Raise(*this, completed);
    OnAdEnded.Raise(*this);
}

void AdMobAdapter::OnEnable() {
    PluginAdAdapter::OnEnable();
    const std::string devices = ServiceSettings::Get("adMobTestDevices");
    if (!devices.empty()) GetPlugin().SetTestDevices(Text::Split(devices, ","));
}

void AdMobAdapter::Request(const std::string& unitId) {
    if (Application::IsInternetReachable() && !IsReady("")) Load(unitId);
}

void AdMobInterstitialAdapter::OnEnable() {
    AdMobAdapter::OnEnable();
    GetEvents().OnLoadFailed.AddWhileEnabled(this, [this] { EndAd(false); });
}

void AdMobInterstitialAdapter::Prefetch(const std::string& unitId, bool isPersistent) {
    if (!isPersistent && !unitId.empty()) Load(unitId);
}

void AdMobInterstitialAdapter::Request(const std::string& unitId) {
    // IsReady is false while ads are switched off, so without this check a loaded ad would be
    // loaded again.
    if (IsEnabled()) AdMobAdapter::Request(unitId);
}

void AdMobInterstitialAdapter::OnApplicationPause(bool paused) {
    if (!paused) EndAd(false);
}

void AdMobRewardedAdapter::OnEnable() {
    AdMobAdapter::OnEnable();
    GetEvents().OnLoaded.AddWhileEnabled(this, [this] { isLoaded = true; });
    GetEvents().OnLoadFailed.AddWhileEnabled(this, [this] { isLoaded = false; });
    GetEvents().OnRewarded.AddWhileEnabled(this, [this](const std::string&, float amount) {
        isLoaded = false;
        isRewarded = true;
        EndAd(amount > adMobRewardThreshold);
    });
}

void AdMobRewardedAdapter::Prefetch(const std::string& unitId, bool) {
    if (!unitId.empty()) Load(unitId);
}

void AdMobRewardedAdapter::HandleClosed(AdOutcome) {
    // EndAd ran at the reward, so this close has nothing to report, and clearing isLoaded would
    // lose a video loaded since.
    if (std::exchange(isRewarded, false)) return;
    isLoaded = false;
    EndAd(false);
}

void ChartboostAdapter::OnEnable() {
    PluginAdAdapter::OnEnable();
    // Whichever Chartboost adapter is enabled first starts the plug-in; the other one just
    // subscribes.
    if (std::exchange(Started, true)) return;
    GetPlugin().Start({.applicationId = ServiceSettings::Get("chartboostAppId"),
                       .signature = ServiceSettings::Get("chartboostSignature"),
                       .loadsOnFirstLaunch = true});
}

void ChartboostInterstitialAdapter::Request(const std::string& location) {
    if (IsEnabled() && !IsReady(location)) Load(location);
}

void ChartboostRewardedAdapter::OnEnable() {
    // Subscribed ahead of the base, which may start the plug-in, so that nothing raised during the
    // start is missed.
    GetEvents().OnLoaded.AddWhileEnabled(this, [this] { AnnounceReady(); });
    GetEvents().OnRewarded.AddWhileEnabled(this, [this](const std::string&, float amount) {
        if (amount > 0) ReportEnd(true);
    });
    ChartboostAdapter::OnEnable();
}

void ChartboostRewardedAdapter::Request(const std::string& location) {
    if (!IsReady(location)) Load(location);
}

void SelfLoadingAdAdapter::OnEnable() {
    PluginAdAdapter::OnEnable();
    GetEvents().OnLoaded.AddWhileEnabled(this, [this] {
        if (IsReady("")) AnnounceReady();
    });
}

// Request is not overridden, so after an ad ends the network itself must load the next.
void SelfLoadingAdAdapter::Prefetch(const std::string& data, bool isPersistent) {
    if (!isPersistent) GetPlugin().Start(GetStartOptions(data));
}

AdNetworkPlugin::Options UnityAdsAdapter::GetStartOptions(const std::string&) const {
    return {.applicationId = ServiceSettings::Get("videoAdsGameId"), .isTestMode = true};
}

AdNetworkPlugin::Options VungleAdapter::GetStartOptions(const std::string& applicationId) const {
    return {.applicationId = applicationId};
}
