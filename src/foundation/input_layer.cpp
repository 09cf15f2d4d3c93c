/*
 * Polls touches, the mouse and the screen orientation once a frame and raises shared static events
 * for them. Update picks the pointers, StepPointer finds the phase of each, and Press, Hold and
 * Release tell the screen manager before raising events. The static queries below read the
 * platform's input directly, so they work without waiting for an event. Queries by index hold for
 * the current frame, while those by id look the index up again on each call.
 */
#include "foundation/input_layer.h"

#include "platform/input/input.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(InputLayer);

namespace {

constexpr float maxTapSeconds = 0.25f;
constexpr float releasedMark = -1;

// The mouse has no phases of its own, so the button stands in for them. Moved and Stationary both
// mean that it is down, whether or not the mouse moves.
bool IsMouseInPhase(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return Input::GetMouseButtonDown(0);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Input::GetMouseButton(0);
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return Input::GetMouseButtonUp(0);
    }
    return false;
}

/// -1 when there is no such pointer.
int IndexOfPointer(int id) { return id == InputLayer::mousePointerId ? id : InputLayer::FindTouchIndex(id); }

}  // namespace

void InputLayer::Describe(Schema& schema) { schema.Field("screenManager", screenManager); }

void InputLayer::Awake() { Input::SetMultiTouchEnabled(true); }

// Takes the current orientation as the starting point, so a scene that opens in landscape doesn't
// report a change in its first update.
void InputLayer::Start() { lastOrientation = Screen::GetOrientation(); }

void InputLayer::Update() {
    if (Screen::GetOrientation() != lastOrientation) {
        lastOrientation = Screen::GetOrientation();
        OnOrientationChanged.Raise(lastOrientation);
    }

    if (touchEnabled) {
        for (int index = 0; index < GetTouchCount(); ++index) {
            if (!Input::IsWheelTouch(Input::GetTouch(index))) StepPointer(index);
        }
        // Touches and the mouse are never stepped in the same frame. A wheel touch is skipped
        // above but still counts here, so it keeps the mouse out as well.
        if (GetTouchCount() == 0) StepPointer(mousePointerId);
    } else if (Input::GetMouseButtonDown(0)) {
        OnEvent19.Raise(true);
    } else if (Input::GetMouseButtonUp(0)) {
        OnMouseUp.Raise();
    }
}

// Raises the events of one phase per pointer and frame. Began must come before held, because the
// mouse button also reads as down in the frame in which it is pressed.
void InputLayer::StepPointer(int index) {
    const int id = GetPointerId(index);
    const Vector3 position = GetPointerPositionAt(index);
    if (IsPointerBeganAt(index)) {
        Press(id, position);
    } else if (IsPointerEndedAt(index)) {
        Release(id, position);
    } else if (IsPointerHeldAt(index)) {
        Hold(id, position);
    }
}

void InputLayer::Press(int id, Vector3 position) {
    pressTimes[id] = Time::GetPreciseTime();
    // The screen manager is asked first, and a press that it takes reaches just OnPointerDownAny.
    // Without a manager both events are raised.
    if (!screenManager || !screenManager->OnTouchBegan(id, position)) OnPointerDown.Raise(id);
    OnPointerDownAny.Raise(id);
}

void InputLayer::Hold(int id, Vector3 position) {
    if (screenManager) screenManager->OnTouchMoved(id, position);
    OnPointerHeld.Raise(id);
}

// A press at 12.0 that is released at 12.2 lasted 0.2 seconds and is a tap; released at 12.3 it is
// not. The tap is reported before the release, even when a screen took the press.
void InputLayer::Release(int id, Vector3 position) {
    const auto pressed = pressTimes.find(id);
    const bool isTap = Time::GetPreciseTime() - (pressed == pressTimes.end() ? 0 : pressed->second) <= maxTapSeconds;
    if (screenManager) screenManager->OnTouchEnded(id, isTap, position);
    if (isTap) OnTap.Raise(id);
    OnPointerUp.Raise(id);
    // With -1 stored, a second release without a new press measures at least one second and can't
    // be a tap. The iterator is still good after the handlers ran, since adding to a map leaves it
    // valid and no entry is erased here.
    if (pressed != pressTimes.end()) pressed->second = releasedMark;
}

int InputLayer::GetTouchCount() { return Input::GetTouchCount(); }

// Counts fingers alone; a held mouse button adds nothing.
int InputLayer::CountHeldTouches() {
    int count = 0;
    for (int index = 0; index < GetTouchCount(); ++index) count += IsPointerHeldAt(index);
    return count;
}

int InputLayer::FindTouchIndex(int fingerId) {
    for (int index = 0; index < GetTouchCount(); ++index) {
        if (Input::GetTouch(index).fingerId == fingerId) return index;
    }
    return -1;
}

// Any index but the mouse's must be below GetTouchCount.
int InputLayer::GetPointerId(int index) { return index == mousePointerId ? index : Input::GetTouch(index).fingerId; }

Vector3 InputLayer::GetPointerPositionAt(int index) {
    return index == mousePointerId ? Input::GetMousePosition() : Vector3(Input::GetTouch(index).position);
}

Vector3 InputLayer::GetTouchDelta(int index) { return Vector3(Input::GetTouch(index).deltaPosition); }

bool InputLayer::IsPhaseAt(int index, TouchPhase phase) {
    return index == mousePointerId ? IsMouseInPhase(phase) : Input::GetTouch(index).phase == phase;
}

bool InputLayer::IsPointerHeldAt(int index) { return IsMovedAt(index) || IsPhaseAt(index, TouchPhase::Stationary); }

bool InputLayer::IsPointerEndedAt(int index) {
    return IsPhaseAt(index, TouchPhase::Ended) || IsPhaseAt(index, TouchPhase::Canceled);
}

// The mouse's id matches no finger index in the usual case and so falls through to the mouse
// position, as does the id of a finger that has gone.
Vector3 InputLayer::GetPointerPosition(int id) {
    const int index = FindTouchIndex(id);
    return GetPointerPositionAt(index < 0 ? mousePointerId : index);
}

Vector3 InputLayer::GetPointerScreenPosition(int id) {
    const int index = IndexOfPointer(id);
    return index < 0 ? Vector3::zero : GetPointerPositionAt(index);
}

// An id that is no longer present is in no phase at all, so the ended query is true just while the
// platform still lists the touch.
bool InputLayer::IsPointerInPhase(int id, TouchPhase phase) {
    const int index = IndexOfPointer(id);
    return index >= 0 && IsPhaseAt(index, phase);
}

bool InputLayer::IsPointerHeld(int id) {
    return IsPointerInPhase(id, TouchPhase::Moved) || IsPointerInPhase(id, TouchPhase::Stationary);
}

bool InputLayer::IsPointerEnded(int id) {
    return IsPointerInPhase(id, TouchPhase::Ended) || IsPointerInPhase(id, TouchPhase::Canceled);
}

// The touch switch silences the keys too.
bool InputLayer::GetKey(KeyCode key) { return touchEnabled && Input::GetKey(key); }
bool InputLayer::GetKeyDown(KeyCode key) { return touchEnabled && Input::GetKeyDown(key); }
bool InputLayer::GetKeyUp(KeyCode key) { return touchEnabled && Input::GetKeyUp(key); }

Vector3 InputLayer::GetRawAcceleration() { return Input::GetAcceleration(); }

// FromToRotation turns `back` onto the present reading, and the inverse undoes that. If the device
// reads (0, -1, 0) at calibration, that same attitude reads (0, 0, -1) afterwards.
Quaternion InputLayer::ComputeCalibration() {
    return Quaternion::Inverse(Quaternion::FromToRotation(Vector3::back, GetRawAcceleration()));
}
