/*
 * Allows dragging only when the rows together are longer than half the box collider's view, and
 * limits the movement through ShiftWithin.
 */
#include "ui/lists/drag_list.h"

#include "platform/graphics/gizmos.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(DragList);

void DragList::Awake() {
    RowList::Awake();
    SetDraggable(spacing * static_cast<float>(items.Count()) > GetHalfView());
}

float DragList::GetHalfView() const {
    const Ref<BoxCollider> box = GetDragCollider();
    // The dot product takes the size along the list's axis, and is negative for a downward axis,
    // hence the absolute value.
    return box ? std::abs(Vector3::Dot(box->size, GetAxis())) / 2 : 0;
}

void DragList::MoveItems(float distance) {
    const float topRest = GetHalfView() - spacing;
    ShiftWithin(distance, 0, topRest, -topRest);
}

void DragList::OnDrawGizmos() {
    Gizmos::color = Color::red;
    Gizmos::DrawWireCube(GetTransform().GetPosition(), {width, spacing, 0});
}
