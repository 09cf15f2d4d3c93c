/*
 * Looks one more step ahead: after moving from x 1 to 3, at x 5.
 */
#include "effects/orientation/face_move_direction.h"

VELTRANE_COMPONENT(FaceMoveDirection);

void FaceMoveDirection::Update() {
    const Vector3 position = GetTransform().GetPosition();
    GetTransform().LookAt(position + (position - lastPosition));
    lastPosition = position;
}
