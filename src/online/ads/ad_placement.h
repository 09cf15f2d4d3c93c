#pragma once

#include "online/ads/ad_event_hub.h"

/// A network that may serve a placement.
struct AdNetworkEntry {
    void Describe(Schema& schema);
    bool IsReady() const { return adapter && adapter->IsReady(data); }

    AdNetworkKind kind = AdNetworkKind::None;
    std::string data;
    float weight = 0;

    float normalizedWeight = 0;
    /// Set when the placement is prepared, if the kind has one.
    Ref<AdEventHub> adapter;
};

/// A place in the game where an ad may come, with its networks, its pacing and its cap. Times are real seconds.
struct AdPlacement {
    /// An adapter with the text to call it with.
    struct Choice {
        bool IsReady() const { return adapter && adapter->IsReady(data); }

        Ref<AdEventHub> adapter;
        std::string data;
    };

    void Describe(Schema& schema);

    bool IsCapReached() const { return showCap > 0 && showCount >= showCap; }
    /// Keeps the count within the cap, and saves a change with its time.
    void SetShowCount(int count);
    /// The count lapses once the window has passed since its last change, and with the year.
    void RestoreShowCount();

    bool HasIntervalPassed() const;
    void AllowShowIn(float seconds);

    /// Gives each network its share of the draw, or else sorts them by priority.
    void NormalizeWeights();
    /// Draws a network, and falls back on the first that is ready when that one is not.
    Choice ChooseWeighted();
    /// Takes the first network that is ready, if any is.
    void ChooseReady();
    /// Chooses a network unless one is chosen already.
    bool IsReady();

    std::string name;
    List<AdNetworkEntry> defaultNetworks;
    /// Used instead on a marked device.
    List<AdNetworkEntry> markedNetworks;
    /// The least time between two shows.
    float interval = 0;
    /// Its ad stays until it is hidden or released.
    bool persistent = false;
    bool prepareOnDemand = false;
    /// Otherwise the weights are priorities.
    bool weightedChoice = true;
    /// 0 for no cap.
    int showCap = 0;
    int capWindowHours = 0;

    List<AdNetworkEntry> networks;
    int skipCount = 0;
    int showCount = 0;
    /// The ad that a persistent placement keeps.
    Choice current;
    /// For the next show.
    Choice ready;
    double nextShowTime = 0;
    bool isPrepared = false;
};
