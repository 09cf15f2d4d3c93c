#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/scene/event.h"

enum class AdFormat { Interstitial, RewardedVideo };
enum class AdOutcome { Finished, Skipped, Clicked, Failed };

/// One ad network. Unlike other plug-ins there are several, told apart by name, and each has its own events.
/// A placement is the network's name for a place in the game: a unit id or a location, or empty for its default.
/// The default never has an ad.
class AdNetworkPlugin {
public:
    struct Options {
        std::string applicationId;
        std::string signature;
        bool isTestMode = false;
        bool loadsOnFirstLaunch = true;
    };
    /// The first argument is always the placement.
    struct Events {
        Event<const std::string&> OnLoaded;
        Event<const std::string&, const std::string& /*error*/> OnLoadFailed;
        /// Comes before OnClosed when the player has earned the reward.
        Event<const std::string&, float /*amount*/> OnRewarded;
        Event<const std::string&, AdOutcome> OnClosed;
    };

    virtual ~AdNetworkPlugin() = default;

    static AdNetworkPlugin& Get(const std::string& network);
    /// Null goes back to the default. Subscribers to the network's events stay.
    static void Install(const std::string& network, Shared<AdNetworkPlugin> plugin);

    Events& GetEvents(AdFormat format) const;

    virtual void Start(const Options& /*options*/) {}
    virtual void SetTestDevices(const List<std::string>& /*deviceIds*/) {}
    /// Answers with OnLoaded or OnLoadFailed.
    virtual void Load(AdFormat format, const std::string& placement);
    /// An empty placement asks for any ad of the format.
    virtual bool IsReady(AdFormat /*format*/, const std::string& /*placement*/) const { return false; }
    /// Always ends with OnClosed, also when nothing could be shown.
    virtual void Show(AdFormat format, const std::string& placement);

private:
    std::string networkName;
};
