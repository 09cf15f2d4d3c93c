/*
 * Works out the whole turn in Prepare, so that Tick only has to blend.
 */
#include "tween/properties/rotation_properties.h"

void RotationAnglesProperty::Prepare() {
    EulerAnglesProperty::Prepare();
    if (IsOffset()) return;
    // From 350 to 10 the change of -340 becomes 20.
    for (int axis = 0; axis < 3; ++axis) change[axis] = Mathf::DeltaAngle(0, change[axis]);
}

void RotationProperty::Prepare() {
    start = ReadRotation();
    end = IsOffset() ? start * configuredEnd : configuredEnd;
    if (owner->IsFrom()) std::swap(start, end);
}
