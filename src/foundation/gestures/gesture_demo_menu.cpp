/*
 * Draws a column of buttons, each of which adds a recognizer to the gesture manager and connects
 * handlers to it. Most handlers log the recognizer, and some also move the camera or scale and
 * turn the demo object. Every press adds one more recognizer beside those already there, so
 * effects add up until the last button clears the list. Small helpers build the handlers and do
 * the registering.
 */
#include "foundation/gestures/gesture_demo_menu.h"

#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/pan_gesture_recognizer.h"
#include "foundation/gestures/pinch_gesture_recognizer.h"
#include "foundation/gestures/press_recognizers.h"
#include "foundation/gestures/rotation_recognizers.h"
#include "foundation/gestures/swipe_recognizer.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(GestureDemoMenu);

namespace {

constexpr Vector2 buttonSize{250, 56};
constexpr float menuWidth = buttonSize.x + 20;
constexpr float pixelsPerCameraUnit = 100;

/// A mouse is only one finger.
int GetFingerCount() { return SystemInfo::GetDeviceGeneration() != 0 ? 2 : 1; }

// Keeps only the pointer to the text, so pass a literal or something else that outlives the
// recognizer. Taking the base class lets one handler serve every kind of recognizer.
auto Logger(const char* what) {
    return [what](const GestureRecognizerBase& recognizer) { Debug::Log("{}: {}", what, recognizer.ToString()); };
}

// A template because the turned angle is read from the concrete recognizer. The object is captured
// when the button is pressed.
template <class Recognizer>
auto Turner(Ref<Transform> object) {
    return [object](const Recognizer& recognizer) { object->Rotate(Vector3::back, recognizer.deltaAngle); };
}

// The manager's list keeps the recognizer alive, so the returned reference is good for setting it
// up at once, but not for keeping after a removal.
template <class Recognizer>
Recognizer& Register(Recognizer recognizer, std::uint32_t zIndex = 0) {
    // Set before adding, since the manager looks at the z-index only while it adds.
    recognizer.zIndex = zIndex;
    const auto registered = std::make_shared<Recognizer>(std::move(recognizer));
    GestureManager::AddRecognizer(registered);
    return *registered;
}

}  // namespace

void GestureDemoMenu::Describe(Schema& schema) { schema.Field("demoObject", demoObject).Required(); }

void GestureDemoMenu::OnGUI() {
    const Vector2 screen = Screen::GetSize();
    // A column 270 wide against the right edge: on a screen 1280 wide it starts at 1010.
    Gui::Area({screen.x - menuWidth, 0, menuWidth, screen.y}, [this] {
        if (Gui::Button("Add tap", buttonSize)) AddTap();
        if (Gui::Button("Add hold", buttonSize)) AddHold();
        if (Gui::Button("Add pan", buttonSize)) AddPan();
        if (Gui::Button("Add sideways swipe", buttonSize)) AddSwipe();
        if (Gui::Button("Add pinch", buttonSize)) AddPinch();
        if (Gui::Button("Add rotation", buttonSize)) AddRotation();
        if (Gui::Button("Add region", buttonSize)) AddRegion();
        if (Gui::Button("Add dial", buttonSize)) AddDial();
        if (Gui::Button("Add press", buttonSize)) AddPress();
        if (Gui::Button("Remove all", buttonSize)) GestureManager::RemoveAllRecognizers();
    });
}

void GestureDemoMenu::AddTap() {
    auto& tap = Register(TimedTouchRecognizer());
    tap.boundary = GestureRect(0, 0, 50, 50);
    tap.requiredTouches = GetFingerCount();
    tap.OnRecognized.Add(this, Logger("Tapped"));
}

void GestureDemoMenu::AddHold() {
    auto& hold = Register(HoldRecognizer());
    hold.OnHeld.Add(this, Logger("Held"));
    hold.OnReleased.Add(this, Logger("Let go"));
}

void GestureDemoMenu::AddPan() {
    auto& pan = Register(PanGestureRecognizer());
    pan.minTouches = GetFingerCount();
    pan.OnMoved.Add(this, [](const PanGestureRecognizer& moved) {
        const Vector3 step{moved.delta.x, moved.delta.y, 0};
        // The camera goes against the finger, so the scene seems to go with it: a delta of 50 to
        // the right shifts the camera 0.5 to the left. World space keeps the camera's own rotation
        // out of it.
        Camera::GetMain()->GetTransform().Translate(-step / pixelsPerCameraUnit, Space::World);
    });
    pan.OnMoved.Add(this, Logger("Panned"));
    pan.OnEnded.Add(this, Logger("Pan ended"));
}

void GestureDemoMenu::AddSwipe() {
    Register(SwipeRecognizer(SwipeDirection::Left | SwipeDirection::Right)).OnSwiped.Add(this, Logger("Swiped"));
}

void GestureDemoMenu::AddPinch() {
    auto& pinch = Register(PinchGestureRecognizer());
    pinch.OnChanged.Add(this, [this](const PinchGestureRecognizer& changed) {
        // The change is added to each axis, not multiplied: a scale of 2 and a change of 0.1 give
        // 2.1.
        demoObject->SetLocalScale(demoObject->GetLocalScale() + Vector3::one * changed.deltaScale);
    });
    pinch.OnChanged.Add(this, Logger("Pinched"));
}

void GestureDemoMenu::AddRotation() {
    auto& rotation = Register(RotateGestureRecognizer());
    rotation.OnRotated.Add(this, Turner<RotateGestureRecognizer>(demoObject));
    rotation.OnRotated.Add(this, Logger("Rotated"));
}

void GestureDemoMenu::AddRegion() {
    // With a z-index above 0, a touch that this region accepts as it begins is withheld from the
    // recognizers behind it in the manager's list.
    auto& region = Register(RegionRecognizer(GestureRect(5, 145, 80, 30), 10), 1);
    region.OnFirstEvent.Add(this, Logger("Region pressed"));
    region.OnLeft.Add(this, Logger("Region left"));
    region.OnReleased.Add(this, Logger("Region released"));
}

void GestureDemoMenu::AddDial() {
    auto& dial = Register(DialRecognizer());
    // Taken once, in screen coordinates. If a pan moves the camera afterwards, the dial keeps its
    // old centre until a new one is added.
    dial.centre = Camera::GetMain()->WorldToScreenPoint(demoObject->GetPosition()).XY();
    dial.OnRotated.Add(this, Turner<DialRecognizer>(demoObject));
    dial.OnRotated.Add(this, Logger("Dialled"));
}

void GestureDemoMenu::AddPress() {
    // In front, as the region is, so that a press here does not also start a tap or a pan at
    // z-index 0.
    auto& press = Register(PressRecognizer(GestureRect(10, 10, 80, 50)), 1);
    press.OnDown.Add(this, Logger("Down"));
    press.OnUp.Add(this, Logger("Up"));
}
