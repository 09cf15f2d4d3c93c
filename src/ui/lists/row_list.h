#pragma once

#include "ui/controls/touch_control_base.h"

class BoxCollider;

/// What ScrollList and DragList share: rows that follow a finger and stop at both ends. The screen lays the rows out,
/// `spacing` apart, under a parent whose origin is the middle of the view.
///
/// A row's height, and every distance, is measured towards the first row: along y, or along -x in a horizontal list.
class RowList : public TouchControlBase {
public:
    using Rows = List<Ref<Transform>>;

    void Describe(Schema& schema) override;

    const Rows& GetItems() const { return items; }
    float GetSpacing() const { return spacing; }
    /// Moves all rows, as far as the ends allow.
    virtual void MoveItems(float distance) = 0;

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnTouchMoved(const TouchMoveArgs& args) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

protected:
    Vector3 GetAxis() const { return horizontal ? Vector3::left : Vector3::up; }
    float HeightOf(int row) const;
    void ShiftRows(int first, int last, float distance);
    void ShiftAll(float distance) { ShiftRows(0, items.Count() - 1, distance); }
    /// Shifts no further than leaves `topRow` at or above `top`, and the last row at or below `bottom`.
    void ShiftWithin(float distance, int topRow, float top, float bottom);
    /// The hit collider, when that is a box.
    Ref<BoxCollider> GetDragCollider() const;
    void SetDraggable(bool draggable);

    Rows items;
    float spacing = 0;
    /// Across the list; only the gizmo uses it.
    float width = 0;
    bool horizontal = false;
    /// The whole way, to and fro, that the finger has gone since it landed.
    float dragDistance = 0;

private:
    Vector3 lastPointer;
};
