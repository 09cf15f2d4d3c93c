/*
 * Ties a property to the tween that takes it, lending it that tween's ease if it has none, and
 * makes clones free of both.
 */
#include "tween/properties/tween_property.h"

void TweenProperty::Init(Tween& tween) {
    isInUse = true;
    owner = &tween;
    if (!ease) SetEaseType(tween.GetEaseType());
}

Shared<TweenProperty> TweenProperty::Clone() const {
    Shared<TweenProperty> clone = Copy();
    clone->isInUse = false;
    clone->owner = nullptr;
    clone->ease = nullptr;
    return clone;
}
