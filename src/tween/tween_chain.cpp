/*
 * Lays items end to end, each starting where the one before it ends, and resizes the timeline to
 * the last end.
 */
#include "tween/tween_chain.h"

TweenChain& TweenChain::AddLast(float seconds, const Shared<TweenBase>& tween) {
    const TweenCollectionItem item{GetDuration(), seconds, tween};
    if (!Adopt(item)) return *this;
    items.push_back(item);
    Resize(item.GetEndTime());
    return *this;
}

TweenChain& TweenChain::AddFirst(float seconds, const Shared<TweenBase>& tween) {
    const TweenCollectionItem item{0, seconds, tween};
    if (!Adopt(item)) return *this;
    // Prepending 2 s moves starts of 0 and 1 to 2 and 3.
    for (TweenCollectionItem& later : items) later.startTime += seconds;
    items.insert(items.begin(), item);
    Resize(items.back().GetEndTime());
    return *this;
}
