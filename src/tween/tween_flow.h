#pragma once

#include "tween/tween_collection_base.h"

/// Plays each tween from a start time of its own, so that they may overlap.
class TweenFlow : public TweenCollectionBase {
public:
    /// Registered with the scheduler, and paused.
    static Shared<TweenFlow> Create(const TweenCollectionConfig& config = {}) {
        return Register(new TweenFlow(config));
    }

    /// Tweens with one start time keep the order in which they were inserted.
    TweenFlow& Insert(float startTime, const Shared<TweenBase>& tween);

private:
    explicit TweenFlow(const TweenCollectionConfig& config) : TweenCollectionBase(config) {}
};
