#include "tween/properties/shake_property.h"

void ShakeProperty::Prepare() {
    frameCount = 0;
    restPosition = ReadPosition();
    restAngles = ReadAngles();
    restScale = transform->GetLocalScale();
}

void ShakeProperty::Tick(float time) {
    const bool isLast = owner->IsAtEnd();
    if (frameInterval > 1 && ++frameCount % frameInterval != 0 && !isLast) return;
    // A reversed or ping-pong tween ends at time 0, where the curve alone would leave the shake at full strength.
    const float strength = isLast ? 0 : 1 - Ease(time);
    if (Shakes(ShakeType::Position)) WritePosition(restPosition + RandomOffset(strength));
    if (Shakes(ShakeType::EulerAngles)) WriteAngles(restAngles + RandomOffset(strength));
    if (Shakes(ShakeType::Scale)) transform->SetLocalScale(restScale + RandomOffset(strength));
}

Vector3 ShakeProperty::RandomOffset(float strength) const {
    Vector3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-amount[axis], amount[axis]) * strength;
    return offset;
}
