/*
 * Sets up moves of a position and runs the one along a path, which may also turn the transform.
 */
#include "tween/properties/position_properties.h"

void PositionProperty::Prepare() {
    const Vector3 current = ReadPosition();
    ComputeChange(current);
    if (!isRelative || !owner->IsFrom()) return;
    // Replaces the absolute start from ComputeChange: at 10 with an end of 3, the move runs from
    // 13 back to 10.
    start = current + configuredEnd;
    change = current - start;
}

void PositionPathProperty::Prepare() {
    PreparePath(ReadPosition());
    heading = transform->GetRotation();
}

void PositionPathProperty::Tick(float time) {
    const Vector3 point = PointAt(time);
    if (orientation == PathOrientation::AlongPath) {
        // Must come before WritePosition, while the transform still has its earlier position.
        heading.SetTarget(Quaternion::LookRotation(point - transform->GetPosition()));
        transform->SetRotation(heading.GetCurrent());
    } else if (orientation == PathOrientation::LookAtTarget && lookTarget) {
        transform->LookAt(lookTarget->GetPosition());
    }
    WritePosition(point);
}
