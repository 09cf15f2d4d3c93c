/*
 * Turns a drag of the knob, or a navigation command, into a value from 0 to 1, and derives the
 * knob's position and the fill's scale from it. An accepted touch enables the component, Update
 * then adds the pointer's movement since the previous frame, and the release disables it again.
 * Drags and steps both go through the virtual SetValue, so the vertical slider's test for a change
 * covers them too.
 */
#include "ui/controls/slider_control.h"

#include "foundation/input_layer.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "ui/menu_camera.h"

VELTRANE_COMPONENT(SliderControl);
VELTRANE_COMPONENT(VerticalSliderControl);

void SliderControl::Describe(Schema& schema) {
    ValueControlBase::Describe(schema);
    schema.Field("length", length);
    schema.Field("fill", fill);
    schema.Field("pressClip", pressClip);
    schema.Field("releaseClip", releaseClip);
    schema.Field("tapClip", tapClip);
    schema.Field("step", step);
}

void SliderControl::Awake() {
    ValueControlBase::Awake();
    PlaceKnob();
    SetFocused(false);
}

void SliderControl::Start() {
    dragCamera = MenuCamera::GetInstance().camera;
    // A touch may already be tracked by now, and its drag has to go on.
    SetEnabled(IsTracking());
}

void SliderControl::SetValue(float newValue) {
    ValueControlBase::SetValue(Mathf::Clamp01(newValue));
    PlaceKnob();
    RaiseChanged();
}

void VerticalSliderControl::SetValue(float newValue) {
    // Compares the clamped input, so 1.2 raises nothing while the value is 1.
    if (Mathf::Clamp01(newValue) != value) SliderControl::SetValue(newValue);
}

void SliderControl::PlaceKnob() {
    // Read once only, because later positions already contain the share of the value.
    if (!knobStart) knobStart = Vector3::Dot(GetTransform().GetLocalPosition(), GetAxis());
    const float share = Mathf::Clamp01(value);
    // With a start of 2, a length of 10 and a value of 0.3 the knob sits at 5. The other two local
    // coordinates become 0.
    GetTransform().SetLocalPosition(GetAxis() * (*knobStart + share * length));
    // Only the axis shrinks: 0.3 along x gives a scale of (0.3, 1, 1).
    if (fill) fill->SetLocalScale(Vector3::one - GetAxis() + GetAxis() * share);
}

bool SliderControl::OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                 Vector3 position) {
    const bool wasDragging = IsTracking();
    if (!ValueControlBase::OnTouchBegan(ray, touchId, camera, handler, position)) {
        // The base forgets the tracked touch when a new one misses, so a running drag is over and
        // must be reported.
        if (wasDragging) EndDrag();
        return false;
    }
    SetEnabled(true);
    lastPointerPosition = position;
    PlaySound(pressClip);
    return true;
}

void SliderControl::Update() {
    if (!IsTracking()) return;
    const Vector3 pointer = InputLayer::GetPointerPosition(trackedTouchId);
    // Stored even if the value then stays put, so that the knob does not jump by the skipped
    // distance once the finger is back.
    const Vector3 last = std::exchange(lastPointerPosition, pointer);
    // At either end the knob waits for the finger to come back.
    if ((value == 0 || value == 1) && !IsHitBy(dragCamera->ScreenPointToRay(pointer))) return;
    const Vector3 moved = dragCamera->ScreenToWorldPoint(pointer) - dragCamera->ScreenToWorldPoint(last);
    // World distance becomes a share of the track: 2 units on a length of 10 add 0.2.
    SetValue(Mathf::Clamp01(value) + Vector3::Dot(moved, GetAxis()) / length);
}

bool SliderControl::OnTapReleased(int touchId, Camera& camera, const ClickHandler& handler, Vector3 position) {
    if (!ValueControlBase::OnTapReleased(touchId, camera, handler, position)) return false;
    PlaySound(tapClip);
    OnTapped.Raise();
    return true;
}

bool SliderControl::OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                                 Vector3 position) {
    if (!ValueControlBase::OnTouchEnded(ray, touchId, camera, handler, position)) return false;
    PlaySound(releaseClip);
    EndDrag();
    return true;
}

void SliderControl::EndDrag() {
    SetEnabled(false);
    OnDragEnded.Raise();
}

void SliderControl::OnNavigate(int command, const ClickHandler& handler) {
    switch (command) {
        case NavigationCommands::right:
        case NavigationCommands::increase: return StepBy(step);
        case NavigationCommands::left:
        case NavigationCommands::decrease: return StepBy(-step);
        // Left and right are taken by the value, so only up and down can move the focus.
        case NavigationCommands::up:
        case NavigationCommands::down: return ValueControlBase::OnNavigate(command, handler);
        default: return;
    }
}

void SliderControl::StepBy(float change) {
    SetValue(GetValue() + change);
    OnDragEnded.Raise();
}

void SliderControl::PlaySound(const Shared<AudioClip>& clip) {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}
