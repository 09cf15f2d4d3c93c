/*
 * Chooses which network's ad a named placement shows, and keeps the intervals, skips and show
 * counts that hold ads back. Awake loads the placements and adds the adapters, which Start needs
 * to prepare them; after that, callers go through the functions that look a placement up by name.
 * ChooseAndShow leads to BeginShow, and the adapters answer through the AdEventHub events.
 * currentPlacement marks the ad on screen from a successful TryShow until HandleAdEnded, and
 * points into placements, so that list must not be changed once Awake is over.
 */
#include "online/ads/ad_mediation.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/utilities/component_helpers.h"
#include "online/ads/ad_adapters.h"
#include "online/ads/ad_config.h"
#include "platform/core/excerpt.h"
#include "platform/services/service_settings.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(AdMediation);

namespace {

/// Real seconds after the start in which no unasked ad comes.
constexpr float quietStart = 30;
constexpr float reshowDelay = 0.5f;

/// Testers put the marker into their device's name, to get test ads.
bool IsDeviceMarked() { return Text::Contains(SystemInfo::GetDeviceName(), "ad-test"); }

AdPlacement* Lookup(const std::string& name) { return AdMediation::GetInstance().FindPlacement(name); }

void SwitchAds(bool enabled) {
    AdEventHub::SetEnabled(enabled);
    PrefsStore::SetScrambledInt(PrefKeys::adsEnabled, enabled);
}

}  // namespace

void AdMediation::Describe(Schema& schema) { schema.Field("placements", placements); }

void AdMediation::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    AdEventHub::SetEnabled(PrefsStore::GetScrambledInt(PrefKeys::adsEnabled) != 0);
    LoadPlacements();
    RegisterAdapters();
}

void AdMediation::LoadPlacements() {
    for (AdPlacement& placement : placements) {
        // Applies to the built-in placements; those from AdConfig bring their own networks.
        placement.networks = IsDeviceMarked() ? placement.markedNetworks : placement.defaultNetworks;
    }
    List<AdPlacement> candidates = AdConfig::Restore();
    if (candidates.empty()) candidates = placements;

    // Emptied first, so that FindPlacement sees just the placements accepted so far and the first
    // of a name wins.
    placements.clear();
    for (AdPlacement& placement : candidates) {
        if (FindPlacement(placement.name)) {
            Debug::LogWarning("Ads: a second placement named \"{}\" is dropped", Text::Excerpt(placement.name));
            continue;
        }
        if (placement.showCap > 0) placement.RestoreShowCount();
        placement.NormalizeWeights();
        placements.push_back(std::move(placement));
    }
}

void AdMediation::RegisterAdapters() {
    using ComponentHelpers::AddAndRegister;
    AddAndRegister<AdMobInterstitialAdapter>(*this, adapters);
    AddAndRegister<AdMobRewardedAdapter>(*this, adapters);
    AddAndRegister<ChartboostInterstitialAdapter>(*this, adapters);
    AddAndRegister<ChartboostRewardedAdapter>(*this, adapters);
    AddAndRegister<UnityAdsAdapter>(*this, adapters);
    AddAndRegister<VungleAdapter>(*this, adapters);
}

void AdMediation::Start() {
    if (!IsRegistered()) return;
    PrepareAll();
    const char* setting = IsDeviceMarked() ? "markedAdConfigAddress" : "adConfigAddress";
    StartCoroutine(AdConfig::Download(ServiceSettings::Get(setting)));
}

void AdMediation::PrepareAll() {
    for (AdPlacement& placement : placements) {
        if (!placement.prepareOnDemand) Prepare(placement);
    }
    AdEventHub::OnAdEnded.Add(this, &AdMediation::HandleAdEnded);
    AdEventHub::OnAdLoaded.Add(this, &AdMediation::HandleAdLoaded);
    AdEventHub::OnAdResult.Add(this, &AdMediation::HandleAdResult);
    AdEventHub::OnAdFailed.Add(this, &AdMediation::HandleAdFailed);
}

void AdMediation::Prepare(AdPlacement& placement) {
    if (placement.showCap > 0) placement.RestoreShowCount();
    if (std::exchange(placement.isPrepared, true)) return;
    // A placement that is persistent or prepared on demand may show at once, others after 30
    // seconds.
    placement.AllowShowIn(placement.prepareOnDemand || placement.persistent ? 0 : quietStart);
    for (AdNetworkEntry& entry : placement.networks) {
        if (const Ref<AdEventHub>* adapter = adapters.Find(entry.kind)) entry.adapter = *adapter;
        if (entry.adapter) entry.adapter->Prefetch(entry.data, placement.persistent);
    }
}

AdPlacement* AdMediation::FindPlacement(const std::string& name) {
    const auto found = std::ranges::find(placements, name, &AdPlacement::name);
    return found == placements.end() ? nullptr : &*found;
}

void AdMediation::PreparePlacement(const std::string& name) {
    if (AdPlacement* placement = Lookup(name)) GetInstance().Prepare(*placement);
}

// BeginShow does not call IsCapReached, so a caller that must keep to the cap asks here first.
bool AdMediation::CanShowPlacement(const std::string& name) {
    AdPlacement* placement = Lookup(name);
    return placement && !placement->IsCapReached() && placement->IsReady();
}

bool AdMediation::IsCapReached(const std::string& name) {
    const AdPlacement* placement = Lookup(name);
    return placement && placement->IsCapReached();
}

void AdMediation::ShowPlacement(const std::string& name) {
    AdPlacement* placement = Lookup(name);
    if (!placement) return;
    // A kept ad comes back without a new choice, interval check or OnAdSkipped.
    if (placement->current.adapter) return placement->current.adapter->ShowKept(placement->current.data);
    GetInstance().ChooseAndShow(*placement, false);
}

void AdMediation::ShowPlacementNow(const std::string& name) {
    AdPlacement* placement = Lookup(name);
    if (!placement || (placement->current.adapter && !placement->HasIntervalPassed())) return;
    // Releasing allows a show at once, so the interval had to be tested above.
    ReleasePlacement(name);
    GetInstance().ChooseAndShow(*placement, true);
}

void AdMediation::StartShowRoutine(const std::string& name) {
    GetInstance().StartCoroutine(&AdMediation::ShowAfterHiding, name);
}

Routine AdMediation::ShowAfterHiding(std::string name) {
    HidePlacement(name);
    co_await WaitForSeconds{reshowDelay};
    ShowPlacementNow(name);
}

void AdMediation::HidePlacement(const std::string& name) {
    const AdPlacement* placement = Lookup(name);
    if (placement && placement->current.adapter) placement->current.adapter->Hide("");
}

void AdMediation::ReleasePlacement(const std::string& name) {
    AdPlacement* placement = Lookup(name);
    if (!placement || !placement->current.adapter) return;
    placement->AllowShowIn(0);
    // Emptied before Release runs, so that a call made from there finds no ad to release twice.
    std::exchange(placement->current, {}).adapter->Release();
}

void AdMediation::SetSkipCount(const std::string& name, int count) {
    if (AdPlacement* placement = Lookup(name)) placement->skipCount = count;
}

void AdMediation::EnableAds(bool enable) {
    // Passing false does nothing; ads are switched off through ResetShowCounts.
    if (enable && !AdEventHub::IsEnabled()) SwitchAds(true);
}

void AdMediation::ResetShowCounts(bool disableAds) {
    for (AdPlacement& placement : placements) placement.SetShowCount(0);
    SwitchAds(AdEventHub::IsEnabled() && !disableAds);
}

void AdMediation::ChooseAndShow(AdPlacement& placement, bool isDirect) {
    // OnAdSkipped is the signal to carry on: it comes at once when BeginShow returns false, which
    // includes persistent ads, and otherwise from HandleAdEnded once the ad is over.
    if (!BeginShow(placement, isDirect)) OnAdSkipped.Raise();
}

bool AdMediation::BeginShow(AdPlacement& placement, bool isDirect) {
    // A priority choice is made earlier, when someone asks whether the placement is ready or when an ad loads.
    const AdPlacement::Choice choice = placement.weightedChoice ? placement.ChooseWeighted() : placement.ready;
    if (!choice.adapter) return false;
    // Counted down before the interval is checked, so calls made too early use up skips as well.
    // With skipCount 2, two calls pass without an ad and the third may show one.
    if (!isDirect && placement.skipCount > 0) {
        --placement.skipCount;
        return false;
    }
    if (!placement.HasIntervalPassed()) return false;

    if (placement.persistent) {
        placement.AllowShowIn(placement.interval);
        placement.current = choice;
        isDirect ? choice.adapter->ShowDirect(choice.data) : choice.adapter->ShowKept(choice.data);
        return false;
    }
    if (!choice.adapter->TryShow(choice.data)) {
        // The adapter had nothing to show, so the stale choice is dropped and a new one must be
        // made before the next try.
        placement.ready = {};
        currentPlacement = nullptr;
        return false;
    }
    // Keeps the placement back while the ad runs; HandleAdEnded starts the interval again. With an
    // interval of 60 seconds and an ad of 20, the next may come 80 seconds after this one began.
    placement.AllowShowIn(placement.interval);
    placement.SetShowCount(placement.showCount + 1);
    currentPlacement = &placement;
    return true;
}

std::string AdMediation::GetCurrentName() const { return currentPlacement ? currentPlacement->name : ""; }

// An end that finds no current placement requests nothing and just passes on OnAdSkipped.
void AdMediation::HandleAdEnded(AdEventHub& adapter) {
    // Settled before the listeners hear of it, since one of them may ask for the next ad.
    if (AdPlacement* ended = std::exchange(currentPlacement, nullptr)) {
        ended->AllowShowIn(ended->interval);
        adapter.Request(std::exchange(ended->ready, {}).data);
    }
    OnAdSkipped.Raise();
}

void AdMediation::HandleAdLoaded(AdEventHub& adapter) {
    OnAdLoaded.Raise();
    for (AdPlacement& placement : placements) {
        const bool usesNetwork = std::ranges::count(placement.networks, adapter.GetKind(), &AdNetworkEntry::kind) > 0;
        // Weighted placements are left out, since BeginShow chooses for them at the time of the
        // show.
        if (usesNetwork && !placement.weightedChoice) placement.ChooseReady();
    }
}

// OnAdResult must come before OnAdEnded, which clears the placement and with it the name passed
// here.
void AdMediation::HandleAdResult(AdEventHub&, bool completed) { OnAdFinished.Raise(GetCurrentName(), completed); }

// Raised for an ad that has become ready. The name is that of the ad on screen, not of the new
// one, and is empty when none is showing.
void AdMediation::HandleAdFailed() { OnAdClosed.Raise(GetCurrentName()); }
