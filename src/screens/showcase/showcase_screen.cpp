/*
 * Turns a rig to bring one item to the front, and switches between swiping through the items and
 * inspecting one with a pinch zoom. Input and selection set targetRotation and zoom, and Update
 * eases the rig and the camera towards them. SetCurrent announces the front item through
 * ShowcaseEventHolder::OnChanged, and SetMode announces the mode through OnModeChanged, to which
 * the front item listens. SetMode calls StopListening before it adds handlers, so the two modes
 * never listen at once.
 */
#include "screens/showcase/showcase_screen.h"

#include "foundation/display/screen_resolution.h"
#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/pinch_gesture_recognizer.h"
#include "foundation/input_layer.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/quality_settings.h"
#include "screens/showcase/showcase_event_holder.h"
#include "screens/showcase/showcase_item.h"
#include "screens/showcase/showcase_list_screen.h"

VELTRANE_COMPONENT(ShowcaseScreen);

namespace {

constexpr int bestQuality = 2;
constexpr float restingFieldOfView = 45;
// A zoom of 1 opens the field of view from 45 to 57 degrees, and -1 narrows it to 33.
constexpr float degreesPerZoom = 12;
constexpr float zoomSmoothing = 2;
// Negative, so a positive deltaScale narrows the view: 0.1 on a screen 1000 wide changes zoom by
// -0.5.
constexpr float pinchSensitivity = -5000;
/// A pinch may go this far, and springs back to 1 when it ends.
constexpr float stretchedZoom = 1.2f;

}  // namespace

void ShowcaseScreen::Describe(Schema& schema) {
    schema.Field("items", items).Required();
    schema.Field("camera", camera).Required();
    schema.Field("rig", rig).Required();
    schema.Field("stepAngle", stepAngle);
    schema.Field("smoothingSpeed", smoothingSpeed);
    schema.Field("swipeThreshold", swipeThreshold);
    schema.Field("axisThreshold", axisThreshold);
    schema.Field("dragDisabled", dragDisabled);
}

void ShowcaseScreen::OnEnable() {
    InputLayer::SetTouchEnabled(true);
    for (int i = 0; i < items.Count(); ++i) {
        // Keeps the last finished item, not the first gap: with items 0 and 3 finished, swipes can
        // reach 0 to 3.
        if (items[i]->IsStageFinished()) lastUnlockedIndex = i;
    }
    SelectById(PrefsStore::GetInt(PrefKeys::showcaseSelection));
    ShowcaseListScreen::OnInspectModeChanged.AddWhileEnabled(this, &ShowcaseScreen::SetInspectMode);
    // Must be read before the level is raised, as OnDisable restores this value.
    savedQuality = QualitySettings::GetQualityLevel();
    QualitySettings::SetQualityLevel(bestQuality);
    SetMode(Mode::Carousel);
}

void ShowcaseScreen::OnDisable() {
    StopListening();
    QualitySettings::SetQualityLevel(savedQuality);
}

void ShowcaseScreen::Update() {
    const float step = Time::GetDeltaTime();
    rig->SetRotation(Quaternion::Slerp(rig->GetRotation(), targetRotation, step * smoothingSpeed));
    camera->fieldOfView =
        Mathf::Lerp(camera->fieldOfView, restingFieldOfView + zoom * degreesPerZoom, step * zoomSmoothing);
}

// The rig turns backwards as the index grows: index 2 with steps of 45 gives -90 degrees.
Quaternion ShowcaseScreen::GetRotationFor(int index) const {
    return Quaternion::Euler(0, static_cast<float>(-index) * stepAngle, 0);
}

// Not held to lastUnlockedIndex as a swipe is; the list screen's select buttons are kept unusable
// for locked items instead.
void ShowcaseScreen::SelectIndex(int index) {
    if (!items.HasIndex(index)) return;
    targetRotation = GetRotationFor(index);
    SetCurrent(index, false);
}

void ShowcaseScreen::SelectById(int id) {
    int index = 0;
    for (int i = 0; i < items.Count(); ++i) {
        if (id < 1 || items[i]->GetItemId() != id) continue;
        // Must come before SelectIndex below, whose event makes the item use up this flag.
        items[i]->SetInitial(true);
        index = i;
    }
    // Sets the rig itself and not just its target, so the screen opens on the item without turning
    // to it.
    rig->SetRotation(GetRotationFor(index));
    SelectIndex(index);
}

void ShowcaseScreen::SetCurrent(int index, bool animate) {
    // Set before the event, since GetCurrentItem and the listeners depend on it.
    currentIndex = index;
    ShowcaseEventHolder::OnChanged.Raise(*this, GetCurrentItem());
    // Selecting the variant the item already has raises OnVariantShown again, which returns its
    // row to that variant if another was being shown.
    if (animate) GetCurrentItem().SelectVariant(GetCurrentItem().GetVariant());
}

void ShowcaseScreen::SetMode(Mode value) {
    StopListening();
    mode = value;
    if (mode == Mode::Inspect) {
        pinch = std::make_shared<PinchGestureRecognizer>();
        pinch->OnChanged.Add(this, &ShowcaseScreen::OnPinchChanged);
        pinch->OnEnded.Add(this, &ShowcaseScreen::OnPinchEnded);
        GestureManager::AddRecognizer(pinch);
    } else {
        InputLayer::OnPointerDown.Add(this, &ShowcaseScreen::OnPointerDown);
        InputLayer::OnPointerHeld.Add(this, &ShowcaseScreen::OnPointerHeld);
        InputLayer::OnPointerUp.Add(this, &ShowcaseScreen::OnPointerUp);
        zoom = 0;
    }
    // Raised last, when the mode and the handlers are already in place.
    OnModeChanged.Raise(mode);
}

void ShowcaseScreen::StopListening() {
    InputLayer::OnPointerDown.RemoveAll(this);
    InputLayer::OnPointerHeld.RemoveAll(this);
    InputLayer::OnPointerUp.RemoveAll(this);
    pointerId = noTouch;
    // Undoes a half-finished drag by turning back to the current item.
    targetRotation = GetRotationFor(currentIndex);
    if (pinch) GestureManager::RemoveRecognizer(std::exchange(pinch, nullptr));
}

Vector2 ShowcaseScreen::GetDragOffset() const {
    const Vector3 pixels = InputLayer::GetPointerScreenPosition(pointerId) - downPosition;
    return {pixels.x / static_cast<float>(ScreenResolution::GetWidth()),
            pixels.y / static_cast<float>(ScreenResolution::GetHeight())};
}

void ShowcaseScreen::OnPointerDown(int id) {
    if (dragDisabled || (pointerId != noTouch && pointerId != id)) return;
    pointerId = id;
    dragAxis = DragAxis::Undecided;
    downPosition = InputLayer::GetPointerScreenPosition(id);
    startRotation = targetRotation;
}

void ShowcaseScreen::OnPointerHeld(int id) {
    if (id != pointerId) return;
    const Vector2 offset = GetDragOffset();
    // The axis is settled once for each drag. If both offsets pass the threshold in the same
    // frame, vertical wins because it is tested last.
    if (dragAxis == DragAxis::Undecided) {
        if (std::abs(offset.x) > axisThreshold) dragAxis = DragAxis::Horizontal;
        if (std::abs(offset.y) > axisThreshold) dragAxis = DragAxis::Vertical;
    }
    // Scales the drag by the approximate width of the view in degrees: 0.2 of the screen at an
    // aspect of 1.5 and a field of view of 45 turns the rig 13.5 degrees. A vertical drag takes
    // back any small turn made before the axis was settled.
    const float turn = dragAxis == DragAxis::Vertical ? 0 : offset.x * camera->GetAspect() * camera->fieldOfView;
    targetRotation = Quaternion::Euler(0, turn, 0) * startRotation;
}

void ShowcaseScreen::OnPointerUp(int id) {
    if (id != pointerId) return;
    // Read before pointerId is cleared, because GetDragOffset asks for that pointer's position.
    const float offset = dragAxis == DragAxis::Horizontal ? GetDragOffset().x : 0;
    pointerId = noTouch;
    // Dragging right brings back the previous item: 0.25 is over the default threshold of 0.2 and
    // gives -1. At item 0 the clamp then keeps the index, and the rig swings back.
    const int step = offset > swipeThreshold ? -1 : offset < -swipeThreshold ? 1 : 0;
    const int index = Mathf::Clamp(currentIndex + step, 0, lastUnlockedIndex);
    targetRotation = GetRotationFor(index);
    if (index != currentIndex) SetCurrent(index, true);
}

void ShowcaseScreen::OnPinchChanged() {
    zoom += pinch->deltaScale / static_cast<float>(Screen::GetWidth()) * pinchSensitivity;
    zoom = Mathf::Clamp(zoom, -stretchedZoom, stretchedZoom);
    // Keeps the fingers of the pinch from turning the item as well.
    GetCurrentItem().SetDragEnabled(false);
}

void ShowcaseScreen::OnPinchEnded() {
    zoom = Mathf::Clamp(zoom, -1.0f, 1.0f);
    GetCurrentItem().SetDragEnabled(true);
}
