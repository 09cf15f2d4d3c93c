#pragma once

#include "foundation/singleton_behaviour.h"

/// The timed free reward.
class RewardManager : public SingletonBehaviour<RewardManager> {
public:
    void Describe(Schema& schema) override;

    /// Rewards and offers are held back until the player has started this many levels.
    bool IsPlayThresholdReached() const;

private:
    int playThreshold = 10;
};
