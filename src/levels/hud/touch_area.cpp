/*
 * Turns one finger's position into a stick deflection. Activate places the stick under the finger
 * and subscribes to the pointer events; while the finger is held the knob follows it, and lifting
 * it centres the knob and deactivates the stick. Pointers other than the one stored by MoveTo are
 * ignored.
 */
#include "levels/hud/touch_area.h"

#include "foundation/input_layer.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gizmos.h"
#include "tween/transitions/color_fade.h"
#include "ui/menu_camera.h"

VELTRANE_COMPONENT(TouchArea);

void TouchArea::Describe(Schema& schema) {
    schema.Field("viewCamera", viewCamera);
    schema.Field("radius", radius);
    schema.Field("deadZone", deadZone);
    schema.Field("knob", knob).Required();
    schema.Field("visual", visual).Required();
}

void TouchArea::Awake() {
    visual->Show(false);
    // From here on the radius is in world units, as the touch points are.
    radius *= GetTransform().GetLossyScale().x;
}

void TouchArea::Activate(int pointer) {
    // A screen's prefab cannot name the scene's camera.
    if (!viewCamera) viewCamera = MenuCamera::GetInstance().camera;
    visual->Show(true);
    Subscribe();
    MoveTo(pointer);
}

void TouchArea::Deactivate() {
    visual->Show(false);
    Unsubscribe();
}

// A deflection equal to the dead zone still gives zero. Beyond it the value is not rescaled: with
// a dead zone of 0.2, 0.25 stays 0.25.
Vector2 TouchArea::GetOutput() const { return output.Magnitude() > deadZone ? output : Vector2::zero; }

void TouchArea::Subscribe() {
    InputLayer::OnPointerHeld.AddUnique(this, &TouchArea::OnPointerHeld);
    InputLayer::OnPointerUp.AddUnique(this, &TouchArea::OnPointerUp);
}

void TouchArea::Unsubscribe() {
    InputLayer::OnPointerHeld.RemoveAll(this);
    InputLayer::OnPointerUp.RemoveAll(this);
}

void TouchArea::MoveTo(int pointer) {
    // GetTouchPoint reads the stored pointer, so this comes first.
    pointerId = pointer;
    const Vector3 point = GetTouchPoint();
    GetTransform().SetPosition(point);
    knob->SetPosition(point.WithZ(knob->GetPosition().z));
}

// At the area's own distance from the camera, so that it stays in its plane wherever the camera stands.
Vector3 TouchArea::GetTouchPoint() const {
    const Transform& eye = viewCamera->GetTransform();
    const float depth = Vector3::Dot(GetTransform().GetPosition() - eye.GetPosition(), eye.GetForward());
    return viewCamera->ScreenToWorldPoint(InputLayer::GetPointerPosition(pointerId).WithZ(depth));
}

void TouchArea::OnPointerHeld(int pointer) {
    if (pointer != pointerId) return;
    const Vector3 centre = GetTransform().GetPosition();
    const Vector3 touch = GetTouchPoint();
    const bool isInside = (touch - centre).SqrMagnitude() < radius * radius;
    // Beyond the rim the knob stops on it: with a radius of 2, a touch 3 to the right gives an
    // output of (1, 0), and a touch 1 to the right gives (0.5, 0).
    knob->SetPosition(isInside ? touch.WithZ(knob->GetPosition().z) : centre + (touch - centre).Normalized() * radius);
    const Vector3 deflection = (knob->GetPosition() - centre) / radius;
    output = {deflection.x, deflection.y};
    OnStickMoved.Raise(deflection.WithZ(0));
}

void TouchArea::OnPointerUp(int pointer) {
    if (pointer != pointerId) return;
    // Cleared before the event, so that a listener that calls GetOutput reads zero too.
    output = Vector2::zero;
    knob->SetPosition(GetTransform().GetPosition());
    pointerId = noPointer;
    OnStickMoved.Raise(Vector3::zero);
    Deactivate();
}

void TouchArea::OnDrawGizmos() { Gizmos::DrawWireSphere(GetTransform().GetPosition(), radius); }
