#pragma once

#include "online/ads/ad_network_kind.h"
#include "platform/scripting.h"

/// The base of the adapters, one for each ad network, and the place where they all report. The base serves no ads.
/// `data` is the text by which a network knows a placement: a unit id, a location or nothing.
class AdEventHub : public Script {
public:
    static inline Event<AdEventHub&> OnAdEnded;
    /// An ad is ready; follows OnAdFailed.
    static inline Event<AdEventHub&> OnAdLoaded;
    /// Whether a rewarded ad was watched to its end; OnAdEnded follows.
    static inline Event<AdEventHub&, bool> OnAdResult;
    /// Despite its name: an ad is ready.
    static inline Event<AdEventHub&> OnAdFailed;

    /// The switch for all ads, which only some networks heed. It hides the component's own functions of these names.
    static bool IsEnabled() { return areAdsEnabled; }
    static void SetEnabled(bool enabled) { areAdsEnabled = enabled; }

    virtual AdNetworkKind GetKind() const { return AdNetworkKind::None; }
    std::string GetKey() const;

    /// Called once for each placement that names this network.
    virtual void Prefetch(const std::string& /*data*/, bool /*isPersistent*/) {}
    virtual bool IsReady(const std::string& /*data*/) const { return false; }
    virtual void Request(const std::string& /*data*/) {}
    /// After true, OnAdEnded will come.
    virtual bool TryShow(const std::string& /*data*/) { return false; }

    // For ads that stay on the screen, which none of the present networks has.
    virtual void ShowDirect(const std::string& /*data*/) {}
    virtual void ShowKept(const std::string& /*data*/) {}
    virtual void Hide(const std::string& /*data*/) {}
    virtual void Release() {}

private:
    static inline bool areAdsEnabled = false;
};
