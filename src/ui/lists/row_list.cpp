/*
 * Lets one finger drag a line of transforms by shifting their local positions along a single axis.
 * A touch that hits the box collider becomes the tracked one, its moves turn into distances for
 * MoveItems, and its release ends the tracking. Subclasses decide in MoveItems how far the rows
 * may go.
 */
#include "ui/lists/row_list.h"

#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"

void RowList::Describe(Schema& schema) {
    TouchControlBase::Describe(schema);
    schema.Field("items", items);
    schema.Field("spacing", spacing);
    schema.Field("width", width);
    schema.Field("horizontal", horizontal);
}

float RowList::HeightOf(int row) const { return Vector3::Dot(items[row]->GetLocalPosition(), GetAxis()); }

void RowList::ShiftRows(int first, int last, float distance) {
    for (int i = first; i <= last; ++i) items[i]->SetLocalPosition(items[i]->GetLocalPosition() + GetAxis() * distance);
}

void RowList::ShiftWithin(float distance, int topRow, float top, float bottom) {
    // A finger at rest must not pull a short list to its far end.
    if (!items.HasIndex(topRow) || distance == 0) return;
    // With the last row at -70 and `bottom` at -55, a drag of 40 is cut to 15, which brings that
    // row exactly to its limit.
    ShiftAll(distance > 0 ? std::min(distance, bottom - HeightOf(items.Count() - 1))
                          : std::max(distance, top - HeightOf(topRow)));
}

Ref<BoxCollider> RowList::GetDragCollider() const { return hitCollider.As<BoxCollider>(); }

void RowList::SetDraggable(bool draggable) {
    if (const Ref<BoxCollider> box = GetDragCollider()) box->SetEnabled(draggable);
}

bool RowList::OnTouchBegan(const Ray& ray, int touchId, Camera&, const ClickHandler&, Vector3 position) {
    // A finger cannot land twice, so its release went elsewhere.
    if (trackedTouchId == touchId) trackedTouchId = noTouch;
    if (!IsTracking() && IsShown() && GetDragCollider() && IsHitBy(ray)) {
        trackedTouchId = touchId;
        lastPointer = position;
        dragDistance = 0;
    }
    return IsTracking();
}

void RowList::OnTouchMoved(const TouchMoveArgs& args) {
    if (args.touchId != trackedTouchId) return;
    // Both points go through the camera as it is now, so a camera that moved between two events
    // adds no distance of its own.
    const Vector3 from = args.camera->ScreenToWorldPoint(std::exchange(lastPointer, args.position));
    const float distance = Vector3::Dot(args.camera->ScreenToWorldPoint(args.position) - from, GetAxis());
    MoveItems(distance);
    // Counts the distance asked for, so it grows even while the rows are held at an end.
    dragDistance += std::abs(distance);
}

bool RowList::OnTouchEnded(const Ray&, int touchId, Camera&, const ClickHandler&, Vector3) {
    if (trackedTouchId != touchId) return false;
    trackedTouchId = noTouch;
    dragDistance = 0;
    return true;
}
