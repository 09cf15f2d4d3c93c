/*
 * Places tweens at chosen times, so they may overlap or leave gaps.
 */
#include "tween/tween_flow.h"

TweenFlow& TweenFlow::Insert(float startTime, const Shared<TweenBase>& tween) {
    const TweenCollectionItem item{startTime, tween->GetTotalDuration(), tween};
    if (!Adopt(item)) return *this;
    // Items with equal starts keep the order of their insertion.
    items.insert(std::ranges::upper_bound(items, startTime, {}, &TweenCollectionItem::startTime), item);
    Resize(std::max(GetDuration(), item.GetEndTime()));
    return *this;
}
