#pragma once

#include "foundation/singleton_behaviour.h"

/// The reward for one particular claim.
struct ScheduledReward {
    enum class Kind { PermanentItem = 0, Card = 1, Stars = 2, Item = 3 };

    void Describe(Schema& schema);
    /// False when there is nothing of the kind to give.
    bool Offer() const;

    Kind kind = Kind::Card;
    /// The first claim is 1.
    int claim = 0;
    int amount = 0;
    /// Empty for any timed item.
    std::string itemKey;
};

/// One of the rewards that are drawn from for every other claim.
struct FallbackReward {
    enum class Kind { TimedItem = 0, Stars = 1 };

    void Describe(Schema& schema);
    bool IsAvailable() const;

    Kind kind = Kind::Stars;
    float weight = 0;
    /// Stars, before the multiplier of the best level.
    float amount = 1;
};

/// The timed free reward. It goes by the server's clock, so it is enabled only while it knows the server's date and
/// still has time to count. It survives scene loads.
class RewardManager : public SingletonBehaviour<RewardManager> {
public:
    /// Ready and online.
    static inline Event<> OnRewardAvailable;
    static inline Event<> OnTimerElapsed;
    /// Raised even when there was nothing to give.
    static inline Event<> OnRewardGranted;
    /// The play threshold has made the first reward ready.
    static inline Event<> OnReadyByPlays;
    static inline Event<> OnTimeResynced;

    void Describe(Schema& schema) override;

    bool IsReady() const;
    bool CanOfferReward() const;
    bool HasServerTime() const { return serverDate.has_value(); }
    /// Rewards and offers are held back until the player has started enough levels.
    bool IsPlayThresholdReached() const;
    /// Level starts still needed before the first reward; 0 once the threshold is reached.
    int GetPlaysLeft() const;

    // In seconds.
    float GetInterval() const;
    float GetElapsed() const { return elapsed; }
    void SetElapsed(float seconds) { elapsed = seconds; }
    float GetSecondsLeft() const;
    float GetProgress01() const;
    std::string GetTimeLeftText() const;

    /// How many rewards have been claimed.
    int GetClaimIndex() const;
    void SetClaimIndex(int claims);
    /// Index 0 is for a best level of 1.
    int GetStarMultiplier(int index) const;

    /// Puts the reward into the pending offers. Does nothing unless it is ready.
    void GrantReward();
    /// Leaves the elapsed time as it is.
    void ResetProgress();
    void RequestServerTime();
    void ResyncWhenPossible();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveTime(); }

private:
    void CountPlay();
    void AnnounceIfAvailable();
    void OfferFallback() const;

    void SyncIfReachable();
    void OnReachabilityForResync(bool reachable);
    Routine ResyncLater();
    void OnServerTimeReply(bool succeeded, DateTime now);
    /// Within furthestServerSkew of the device's clock or of the last server time; warns of one that is not.
    bool IsBelievable(DateTime now) const;
    void ApplyServerTime(DateTime now);
    void LoadTime();
    void SaveTime();

    List<int> starMultipliers{1};
    int playThreshold = 10;
    List<FallbackReward> fallbackRewards;
    List<ScheduledReward> scheduledRewards;

    double elapsed = 0;
    /// As of `syncRealtime`.
    std::optional<DateTime> serverDate;
    double syncRealtime = 0;
    /// The server's date up to which the saved elapsed time counts.
    std::optional<DateTime> referenceDate;
};
