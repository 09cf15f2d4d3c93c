#pragma once

#include "online/ads/ad_event_hub.h"
#include "platform/services/ad_network_plugin.h"

/// The names under which the networks' plug-ins are installed.
namespace AdNetworkNames {

inline constexpr const char* adMob = "AdMob";
inline constexpr const char* chartboost = "Chartboost";
inline constexpr const char* videoAds = "VideoAds";
inline constexpr const char* vungle = "Vungle";

}  // namespace AdNetworkNames

/// An adapter for one format of one plug-in.
class PluginAdAdapter : public AdEventHub {
public:
    AdNetworkKind GetKind() const override { return kind; }
    bool TryShow(const std::string& data) override;

protected:
    PluginAdAdapter(AdNetworkKind servedKind, const char* networkName, AdFormat adFormat)
        : kind(servedKind), network(networkName), format(adFormat) {}

    /// An ad that closes while it still counts as showing was not watched to its end.
    void OnEnable() override;
    virtual void HandleClosed(AdOutcome /*outcome*/) { EndAd(false); }
    virtual void Show(const std::string& data) { GetPlugin().Show(format, data); }

    AdNetworkPlugin& GetPlugin() const { return AdNetworkPlugin::Get(network); }
    AdNetworkPlugin::Events& GetEvents() const { return GetPlugin().GetEvents(format); }
    bool HasAd(const std::string& data) const { return GetPlugin().IsReady(format, data); }
    void Load(const std::string& data) { GetPlugin().Load(format, data); }
    void AnnounceReady();
    /// Does nothing unless an ad is showing.
    void EndAd(bool completed);
    void ReportEnd(bool completed);

private:
    AdNetworkKind kind;
    const char* network;
    AdFormat format;
    bool isShowing = false;
};

/// The data is an ad-unit id.
class AdMobAdapter : public PluginAdAdapter {
public:
    bool TryShow(const std::string& unitId) override { return IsEnabled() && PluginAdAdapter::TryShow(unitId); }
    void Request(const std::string& unitId) override;

protected:
    AdMobAdapter(AdNetworkKind servedKind, AdFormat adFormat)
        : PluginAdAdapter(servedKind, AdNetworkNames::adMob, adFormat) {}
    void OnEnable() override;
};

class AdMobInterstitialAdapter : public AdMobAdapter {
public:
    AdMobInterstitialAdapter() : AdMobAdapter(AdNetworkKind::AdMobInterstitial, AdFormat::Interstitial) {}

    void Prefetch(const std::string& unitId, bool isPersistent) override;
    bool IsReady(const std::string&) const override { return IsEnabled() && HasAd(""); }
    void Request(const std::string& unitId) override;
    /// A player who comes back to the game has left the ad.
    void OnApplicationPause(bool paused) override;

protected:
    void OnEnable() override;
};

class AdMobRewardedAdapter : public AdMobAdapter {
public:
    AdMobRewardedAdapter() : AdMobAdapter(AdNetworkKind::AdMobRewarded, AdFormat::RewardedVideo) {}

    void Prefetch(const std::string& unitId, bool isPersistent) override;
    bool IsReady(const std::string&) const override { return isLoaded; }

protected:
    void OnEnable() override;
    void HandleClosed(AdOutcome outcome) override;

private:
    bool isLoaded = false;
    /// The video is spent at its reward, and the next may load before this one closes.
    bool isRewarded = false;
};

/// The data is a location.
class ChartboostAdapter : public PluginAdAdapter {
public:
    /// The plug-in serves both formats, and is started once.
    static inline bool Started = false;

    void Prefetch(const std::string& location, bool) override { Load(location); }

protected:
    ChartboostAdapter(AdNetworkKind servedKind, AdFormat adFormat)
        : PluginAdAdapter(servedKind, AdNetworkNames::chartboost, adFormat) {}
    void OnEnable() override;
};

class ChartboostInterstitialAdapter : public ChartboostAdapter {
public:
    ChartboostInterstitialAdapter()
        : ChartboostAdapter(AdNetworkKind::ChartboostInterstitial, AdFormat::Interstitial) {}

    bool IsReady(const std::string& location) const override { return IsEnabled() && HasAd(location); }
    void Request(const std::string& location) override;

protected:
    void HandleClosed(AdOutcome) override { ReportEnd(false); }
};

class ChartboostRewardedAdapter : public ChartboostAdapter {
public:
    ChartboostRewardedAdapter() : ChartboostAdapter(AdNetworkKind::ChartboostRewarded, AdFormat::RewardedVideo) {}

    bool IsReady(const std::string& location) const override { return HasAd(location); }
    void Request(const std::string& location) override;

protected:
    void OnEnable() override;
};

/// A network that loads its videos by itself, once it is started, and has only a default placement.
class SelfLoadingAdAdapter : public PluginAdAdapter {
public:
    void Prefetch(const std::string& data, bool isPersistent) override;
    bool IsReady(const std::string&) const override { return HasAd(""); }

protected:
    SelfLoadingAdAdapter(AdNetworkKind servedKind, const char* networkName)
        : PluginAdAdapter(servedKind, networkName, AdFormat::RewardedVideo) {}
    void OnEnable() override;
    void Show(const std::string&) override { PluginAdAdapter::Show(""); }
    virtual AdNetworkPlugin::Options GetStartOptions(const std::string& data) const = 0;
};

class UnityAdsAdapter : public SelfLoadingAdAdapter {
public:
    UnityAdsAdapter() : SelfLoadingAdAdapter(AdNetworkKind::VideoAds, AdNetworkNames::videoAds) {}

protected:
    void HandleClosed(AdOutcome outcome) override { EndAd(outcome == AdOutcome::Finished); }
    AdNetworkPlugin::Options GetStartOptions(const std::string& data) const override;
};

/// The data is the application id. Any view counts, however short.
class VungleAdapter : public SelfLoadingAdAdapter {
public:
    VungleAdapter() : SelfLoadingAdAdapter(AdNetworkKind::Vungle, AdNetworkNames::vungle) {}

protected:
    void HandleClosed(AdOutcome outcome) override { EndAd(outcome != AdOutcome::Failed); }
    AdNetworkPlugin::Options GetStartOptions(const std::string& applicationId) const override;
};
