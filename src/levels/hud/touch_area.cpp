#include "levels/hud/touch_area.h"

#include "foundation/input_layer.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gizmos.h"
#include "tween/transitions/color_fade.h"

VELTRANE_COMPONENT(TouchArea);

void TouchArea::Describe(Schema& schema) {
    schema.Field("viewCamera", viewCamera).Required();
    schema.Field("radius", radius);
    schema.Field("deadZone", deadZone);
    schema.Field("knob", knob).Required();
    schema.Field("visual", visual).Required();
}

void TouchArea::Awake() {
    visual->Show(false);
    radius *= GetTransform().GetLossyScale().x;
}

void TouchArea::Activate(int pointer) {
    visual->Show(true);
    Subscribe();
    MoveTo(pointer);
}

void TouchArea::Deactivate() {
    visual->Show(false);
    Unsubscribe();
}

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
    pointerId = pointer;
    const Vector3 point = GetTouchPoint();
    GetTransform().SetPosition(point);
    knob->SetPosition(point.WithZ(knob->GetPosition().z));
}

// The area's z serves as the distance from the camera, which therefore belongs at z = 0.
Vector3 TouchArea::GetTouchPoint() const {
    return viewCamera->ScreenToWorldPoint(
        InputLayer::GetPointerPosition(pointerId).WithZ(GetTransform().GetPosition().z));
}

void TouchArea::OnPointerHeld(int pointer) {
    if (pointer != pointerId) return;
    const Vector3 centre = GetTransform().GetPosition();
    const Vector3 touch = GetTouchPoint();
    const bool isInside = (touch - centre).SqrMagnitude() < radius * radius;
    knob->SetPosition(isInside ? touch.WithZ(knob->GetPosition().z) : centre + (touch - centre).Normalized() * radius);
    const Vector3 deflection = (knob->GetPosition() - centre) / radius;
    output = {deflection.x, deflection.y};
    OnStickMoved.Raise(deflection.WithZ(0));
}

void TouchArea::OnPointerUp(int pointer) {
    if (pointer != pointerId) return;
    output = Vector2::zero;
    knob->SetPosition(GetTransform().GetPosition());
    pointerId = noPointer;
    OnStickMoved.Raise(Vector3::zero);
    Deactivate();
}

void TouchArea::OnDrawGizmos() { Gizmos::DrawWireSphere(GetTransform().GetPosition(), radius); }
