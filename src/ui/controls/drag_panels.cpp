/*
 * Slides content along one axis: it follows the finger, coasts after a quick release and settles
 * on a target within its bounds. The touch methods move the content directly with the component
 * disabled, while Update handles coasting and settling. They share velocity and target, and the
 * component switches itself off once it has settled.
 */
#include "ui/controls/drag_panels.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(HorizontalDragPanel);
VELTRANE_COMPONENT(VerticalDragPanel);

namespace {

/// A last step of the finger smaller than this, in world units, leaves no coasting after the release.
constexpr float minDragStep = 0.2f;
/// A speed or a distance that counts as none.
constexpr float standstill = 0.002f;

}  // namespace

void DragPanel::Describe(Schema& schema) {
    IndexedControlBase::Describe(schema);
    schema.Field("content", content).Required();
    schema.Field("overscroll", overscroll);
    schema.Field("returnSpeed", returnSpeed);
    schema.Field("damping", damping);
    schema.Field("releaseFactor", releaseFactor);
}

void DragPanel::Awake() {
    IndexedControlBase::Awake();
    // There is nothing to animate until a scroll or a release.
    SetEnabled(false);
}

void DragPanel::JumpTo(float offset) {
    ScrollTo(offset);
    SetPlace(target);
    // ScrollTo has just enabled the component, so this must come last.
    SetEnabled(false);
}

void DragPanel::ScrollTo(float offset) {
    // Offsets run against the axis: with an origin of 5, an offset of 2 asks for place 3.
    target = Bounded(origin - offset);
    velocity = 0;
    SetEnabled(true);
}

void DragPanel::SetPlace(float place) {
    Vector3 position = content->GetLocalPosition();
    // The axis is a pointer to a Vector3 member, so one body serves both directions.
    position.*axis = place;
    content->SetLocalPosition(position);
}

// Returns false when the limit cut the step short. With an upper bound of 10 and an overscroll of
// 1, a step of 2 from 10.5 stops at 11.
bool DragPanel::MoveBy(float step) {
    const float wanted = GetPlace() + step;
    SetPlace(Mathf::Clamp(wanted, lowerBound - overscroll, upperBound + overscroll));
    return GetPlace() == wanted;
}

bool DragPanel::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                             Vector3 position) {
    if (!IndexedControlBase::OnTouchBegan(ray, touchId, camera, handler, position)) return false;
    lastScreenPosition = position;
    velocity = 0;
    SetEnabled(false);
    return true;
}

void DragPanel::OnTouchMoved(const TouchMoveArgs& args) {
    if (args.touchId != trackedTouchId) return;
    // Both positions go through the camera as it is now, so only the finger's movement counts.
    const Vector3 from = args.camera->ScreenToWorldPoint(std::exchange(lastScreenPosition, args.position));
    const float step = (args.camera->ScreenToWorldPoint(args.position) - from).*axis;
    // The content follows a slow finger too; only a quick last step carries on after the release.
    velocity = std::abs(step) < minDragStep ? 0 : step;
    MoveBy(step);
}

bool DragPanel::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                             Vector3 position) {
    if (!IndexedControlBase::OnTouchEnded(ray, touchId, camera, handler, position)) return false;
    target = Bounded(GetPlace());
    // Content released beyond its bounds drops its speed and heads straight back; otherwise it
    // coasts.
    velocity = target == GetPlace() ? velocity * releaseFactor : 0;
    SetEnabled(true);
    return true;
}

void DragPanel::Update() {
    if (std::abs(velocity) > standstill) {
        // Velocity is a distance per Update, not per second, and fades towards zero.
        velocity = Mathf::Lerp(velocity, 0, damping * Time::GetDeltaTime());
        if (!MoveBy(velocity)) velocity = 0;
        // The target follows the coasting content, so it rests where it stops, or returns to the
        // bound it overshot.
        target = Bounded(GetPlace());
    } else {
        SetPlace(Mathf::Lerp(GetPlace(), target, returnSpeed * Time::GetDeltaTime()));
        // The interpolation only approaches the target, so a small remaining distance ends it.
        if (std::abs(GetPlace() - target) < standstill) SetEnabled(false);
    }
}

void HorizontalDragPanel::Describe(Schema& schema) {
    DragPanel::Describe(schema);
    schema.Field("minX", lowerBound);
    schema.Field("maxX", upperBound);
}

void VerticalDragPanel::Describe(Schema& schema) {
    DragPanel::Describe(schema);
    schema.Field("minY", lowerBound);
    schema.Field("maxY", upperBound);
}

void VerticalDragPanel::Awake() {
    DragPanel::Awake();
    // Scroll offsets count from the height at which the content was placed, so this is read before
    // anything moves it.
    origin = content->GetLocalPosition().y;
}
