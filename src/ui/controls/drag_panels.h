#pragma once

#include "ui/controls/indexed_control_base.h"

/// Content that is dragged along one local axis, coasts after the release and eases back within its bounds.
/// The panel is enabled only while the content moves by itself.
class DragPanel : public IndexedControlBase {
public:
    void Describe(Schema& schema) override;

    // These two move the content to `offset` before its origin, as far as the bounds allow.
    void JumpTo(float offset);
    void ScrollTo(float offset);

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void OnTouchMoved(const TouchMoveArgs& args) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;

protected:
    explicit DragPanel(float Vector3::*axis) : axis(axis) {}

    void Awake() override;
    void Update() override;

    Ref<Transform> content;
    float lowerBound = 0;
    float upperBound = 0;
    float origin = 0;

private:
    float GetPlace() const { return content->GetLocalPosition().*axis; }
    void SetPlace(float place);
    /// False when the end of the overscroll cut the step short.
    bool MoveBy(float step);
    float Bounded(float place) const { return Mathf::Clamp(place, lowerBound, upperBound); }

    /// How far the content may go past either bound.
    float overscroll = 0;
    float returnSpeed = 5;
    float damping = 7;
    /// The part of the last drag step that the content coasts with.
    float releaseFactor = 1;

    float Vector3::*axis;
    float target = 0;
    /// For each frame.
    float velocity = 0;
    Vector3 lastScreenPosition;
};

/// Its origin is x = 0.
class HorizontalDragPanel : public DragPanel {
public:
    HorizontalDragPanel() : DragPanel(&Vector3::x) {}

    void Describe(Schema& schema) override;
};

/// Its origin is the height at which the content starts.
class VerticalDragPanel : public DragPanel {
public:
    VerticalDragPanel() : DragPanel(&Vector3::y) {}

    void Describe(Schema& schema) override;

protected:
    void Awake() override;
};
