/*
 * Offers appending and prepending as one-line calls to two private methods, with a delay passed as
 * an item that has no tween.
 */
#pragma once

#include "tween/tween_collection_base.h"

/// Plays tweens one after another.
class TweenChain : public TweenCollectionBase {
public:
    /// Registered with the scheduler, and paused.
    static Shared<TweenChain> Create(const TweenCollectionConfig& config = {}) {
        return Register(new TweenChain(config));
    }

    // The tween must not be null. Its length is read now and stored in the item, so changing the
    // tween later does not move what follows.
    TweenChain& Append(const Shared<TweenBase>& tween) { return AddLast(tween->GetTotalDuration(), tween); }
    TweenChain& AppendDelay(float seconds) { return AddLast(seconds, nullptr); }
    TweenChain& Prepend(const Shared<TweenBase>& tween) { return AddFirst(tween->GetTotalDuration(), tween); }
    TweenChain& PrependDelay(float seconds) { return AddFirst(seconds, nullptr); }

private:
    explicit TweenChain(const TweenCollectionConfig& config) : TweenCollectionBase(config) {}

    TweenChain& AddLast(float seconds, const Shared<TweenBase>& tween);
    TweenChain& AddFirst(float seconds, const Shared<TweenBase>& tween);
};
