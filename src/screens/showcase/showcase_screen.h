#pragma once

#include "ui/controls/touch_args.h"

class Camera;
class PinchGestureRecognizer;
class ShowcaseItem;

/// The carousel of boss models: a rig that turns by one step for each item.
class ShowcaseScreen : public Script {
public:
    enum class Mode {
        /// A drag turns the carousel.
        Carousel = 1,
        /// A drag turns the item in front, and a pinch zooms.
        Inspect = 2,
    };

    /// After the items, which must hear which of them is in front.
    static constexpr int executionOrder = 10;

    Event<Mode> OnModeChanged;

    void Describe(Schema& schema) override;

    Mode GetMode() const { return mode; }
    void SetMode(Mode value);
    void SetInspectMode(bool inspect) { SetMode(inspect ? Mode::Inspect : Mode::Carousel); }
    /// Turns to the item; an index out of range is ignored.
    void SelectIndex(int index);
    /// Jumps to the item, or else to the first.
    void SelectById(int id);
    void SetCurrent(int index, bool animate);
    ShowcaseItem& GetCurrentItem() const { return *items[currentIndex]; }

    List<Ref<ShowcaseItem>> items;
    Ref<Transform> rig;
    float stepAngle = 45;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class DragAxis { Undecided = 0, Horizontal = 1, Vertical = 2 };

    Quaternion GetRotationFor(int index) const;
    void StopListening();
    /// In fractions of the screen.
    Vector2 GetDragOffset() const;
    void OnPointerDown(int id);
    void OnPointerHeld(int id);
    void OnPointerUp(int id);
    void OnPinchChanged();
    void OnPinchEnded();

    Ref<Camera> camera;
    float smoothingSpeed = 5;
    // Fractions of the screen.
    float swipeThreshold = 0.2f;
    float axisThreshold = 0.01f;
    bool dragDisabled = false;

    Mode mode = Mode::Carousel;
    int currentIndex = 0;
    /// A swipe goes no further.
    int lastUnlockedIndex = 0;
    Quaternion startRotation, targetRotation;
    int pointerId = noTouch;
    Vector3 downPosition;
    DragAxis dragAxis = DragAxis::Undecided;
    Shared<PinchGestureRecognizer> pinch;
    /// Above 0 is further away.
    float zoom = 0;
    int savedQuality = 0;
};
