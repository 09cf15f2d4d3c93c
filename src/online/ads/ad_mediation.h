#pragma once

#include "foundation/singleton_behaviour.h"
#include "online/ads/ad_placement.h"

/// The screens' one way to ads. They name a placement from AdPlacementNames, and this chooses the network. An unknown
/// name does nothing at all, and is never ready. It survives scene loads.
class AdMediation : public SingletonBehaviour<AdMediation> {
public:
    static constexpr int executionOrder = -100;

    /// With the placement, and whether its rewarded ad was watched to the end.
    static inline Event<const std::string&, bool> OnAdFinished;
    /// Despite its name: an ad is ready. It carries the placement that is showing, so usually the empty text.
    static inline Event<const std::string&> OnAdClosed;
    /// A request to show is over, with an ad or without. In the second case it comes from inside the request.
    static inline Event<> OnAdSkipped;
    static inline Event<> OnAdLoaded;

    static void PreparePlacement(const std::string& name);
    static bool CanShowPlacement(const std::string& name);
    static bool IsCapReached(const std::string& name);
    static void ShowPlacement(const std::string& name);
    /// Ignores the skip count, and replaces a kept ad that has had its interval.
    static void ShowPlacementNow(const std::string& name);
    /// Hides a kept ad, and runs ShowPlacementNow half a second later.
    static void StartShowRoutine(const std::string& name);
    static void HidePlacement(const std::string& name);
    static void ReleasePlacement(const std::string& name);
    /// So many of the coming calls of ShowPlacement show nothing.
    static void SetSkipCount(const std::string& name, int count);
    /// False changes nothing: only ResetShowCounts switches ads off.
    static void EnableAds(bool enable);

    void Describe(Schema& schema) override;
    void ResetShowCounts(bool disableAds);
    /// Null for an unknown name.
    AdPlacement* FindPlacement(const std::string& name);

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadPlacements();
    void RegisterAdapters();
    void PrepareAll();
    void Prepare(AdPlacement& placement);
    Routine ShowAfterHiding(std::string name);
    void ChooseAndShow(AdPlacement& placement, bool isDirect);
    /// True when an ad has begun whose end the adapter will report.
    bool BeginShow(AdPlacement& placement, bool isDirect);
    std::string GetCurrentName() const;

    void HandleAdEnded(AdEventHub& adapter);
    void HandleAdLoaded(AdEventHub& adapter);
    void HandleAdResult(AdEventHub& adapter, bool completed);
    void HandleAdFailed();

    /// Never changes after Awake.
    List<AdPlacement> placements;
    AdPlacement* currentPlacement = nullptr;
    OrderedMap<AdNetworkKind, Ref<AdEventHub>> adapters;
};
