/*
 * Turns what hosts report into input that stays the same for a whole frame. The InputFeed setters
 * mostly queue closures, and BeginFrame runs them in order until one returns false; that one stays
 * at the front and is tried again next frame. Touches live in the tracker, keys and buttons in
 * Switches, and the mouse that scripts see is derived last from the first finger. The Input
 * functions then only read this state, most of them reporting nothing while the input is captured.
 */
#include "platform/input/input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/input/input_feed.h"
#include "platform/input/wheel_pinch.h"

namespace {

using InputFeed::Finger;

// The mouse goes through the tracker as a finger with this id, so a host's own finger must not use
// it.
constexpr Finger mouseFinger = -1;

/// Keys or buttons, which change at most once a frame. Codes beyond the count are never down.
template <std::size_t count>
class Switches {
public:
    // Must run before the frame's changes, since WentDown and WentUp compare against this
    // snapshot.
    void BeginFrame() { before = now; }
    /// False when the switch has already changed in this frame.
    bool Set(auto code, bool isDown) {
        // A repeated state or a code out of range counts as handled; returning false would hold up
        // the queue for nothing.
        if (IsHeld(code) == isDown || static_cast<std::size_t>(code) >= count) return true;
        // A key pressed and released between two frames goes down in the first; its release waits
        // for the second, so scripts see both.
        if (WentDown(code) || WentUp(code)) return false;
        now.set(static_cast<std::size_t>(code), isDown);
        return true;
    }
    // Skips the once-a-frame rule. What was held as the frame began reports WentUp, but a press
    // from this same frame vanishes unseen.
    void ReleaseAll() { now.reset(); }
    bool IsAnyHeld() const { return now.any(); }

    bool IsHeld(auto code) const { return Test(now, code); }
    bool WentDown(auto code) const { return Test(now, code) && !Test(before, code); }
    bool WentUp(auto code) const { return !Test(now, code) && Test(before, code); }

private:
    static bool Test(const std::bitset<count>& bits, auto code) {
        // A negative code wraps to a huge index and so fails the range test too.
        const auto index = static_cast<std::size_t>(code);
        return index < count && bits[index];
    }

    std::bitset<count> now;
    std::bitset<count> before;
};

/// What hosts have reported, oldest first. One that returns false waits, with all behind it, for the next frame.
std::deque<std::function<bool()>> changes;

TouchTracker tracker;
WheelPinch wheel;
bool isMultiTouchEnabled = true;
bool isPressureSupported = true;
bool isCaptured = false;
const List<Touch> noTouches;

Vector2 pointer;
/// The buttons of the real mouse, and the ones that scripts see.
Switches<2> physicalButtons;
Switches<2> buttons;
/// The finger that scripts also see as the mouse.
std::optional<Finger> firstFinger;

Switches<256> keys;
std::string typedText;
/// The host reported something for the frame.
bool hasNews = false;
Vector3 acceleration = Vector3::back;

bool Land(Finger finger, Vector2 position) {
    const bool isAlone = tracker.GetTouches().empty();
    const bool isCrowded = !std::ranges::all_of(tracker.GetTouches(), &Touch::HasEnded);
    // True drops the extra finger for good instead of letting it wait.
    if (isCrowded && !isMultiTouchEnabled) return true;
    // A finger that replaces the last one waits a frame, so that the mouse button is seen to go up and down.
    if (!isAlone && !isCrowded) return false;
    if (isAlone) firstFinger = finger;
    return tracker.Press(finger, position);
}

bool ChangeMouseButton(MouseButton button, bool isDown) {
    const MouseButton other = button == MouseButton::Left ? MouseButton::Right : MouseButton::Left;
    // If Land below asks to wait, the button is already set; on the retry Set finds it held and
    // returns true, so Land is tried again.
    if (!physicalButtons.Set(button, isDown)) return false;
    // Both buttons share one finger, which lifts only with the last of them. With both held,
    // releasing the right one just lowers the pressure from 1 to 0.
    if (!isDown && !physicalButtons.IsHeld(other)) return tracker.Release(mouseFinger);
    if (isDown && !Land(mouseFinger, pointer)) return false;
    tracker.SetPressure(mouseFinger, physicalButtons.IsHeld(MouseButton::Right) ? 1 : 0);
    return true;
}

void MirrorFirstFinger() {
    const Touch* touch = firstFinger ? tracker.Find(*firstFinger) : nullptr;
    const bool isDown = touch && !touch->HasEnded();
    if (touch) pointer = touch->position;
    // Set cannot refuse here: each button is set once a frame, after BeginFrame has taken the
    // snapshot.
    buttons.Set(0, isDown);
    buttons.Set(1, isDown && touch->pressure > 0);
    // Another finger still down does not take over as the mouse; Land picks a new one only when no
    // touches are left.
    if (!isDown) firstFinger.reset();
}

float ReadAxis(KeyCode negative, KeyCode positive) {
    // Both keys held give 1 - 1 = 0, and so does captured input, as GetKey is then false.
    return static_cast<float>(Input::GetKey(positive) - Input::GetKey(negative));
}

}  // namespace

namespace InputFeed {

void PressFinger(Finger finger, Vector2 position) {
    changes.push_back([=] { return Land(finger, position); });
}

void MoveFinger(Finger finger, Vector2 position) {
    changes.push_back([=] { return tracker.Move(finger, position); });
}

void ReleaseFinger(Finger finger) {
    changes.push_back([=] { return tracker.Release(finger); });
}

void MoveMouse(Vector2 position) {
    changes.push_back([=] {
        if (!tracker.Move(mouseFinger, position)) return false;
        pointer = position;
        return true;
    });
}

void SetMouseButton(MouseButton button, bool isDown) {
    changes.push_back([=] { return ChangeMouseButton(button, isDown); });
}

void TurnWheel(float notches) {
    changes.push_back([=] {
        wheel.Turn(tracker, pointer, notches);
        return true;
    });
}

void SetKey(KeyCode key, bool isDown) {
    changes.push_back([=] { return keys.Set(key, isDown); });
}

void TypeText(std::string_view text) {
    // Keeps its own copy, since the caller's text may be gone when the queue runs.
    changes.push_back([text = std::string(text)] {
        if (!isCaptured) typedText += text;
        return true;
    });
}

void SetPressureSupported(bool supported) { isPressureSupported = supported; }

void SetAcceleration(Vector3 value) {
    changes.push_back([=] {
        acceleration = value;
        return true;
    });
}

void CancelAll() {
    changes.push_back([] {
        keys.ReleaseAll();
        physicalButtons.ReleaseAll();
        return tracker.CancelAll();
    });
}

void SetCaptured(bool captured) {
    CancelAll();
    // The side that loses the input gets one frame to see the cancellation.
    changes.push_back([captured, hasWaited = false]() mutable {
        // The first run returns false and blocks the queue, so isCaptured changes one frame after
        // the cancellation, before any later report is applied.
        if (!std::exchange(hasWaited, true)) return false;
        isCaptured = captured;
        return true;
    });
}

const List<Touch>& GetCapturedTouches() { return isCaptured ? tracker.GetTouches() : noTouches; }
bool GetCapturedKeyDown(KeyCode key) { return isCaptured && keys.WentDown(key); }

void BeginFrame() {
    tracker.BeginFrame();
    physicalButtons.BeginFrame();
    buttons.BeginFrame();
    keys.BeginFrame();
    typedText.clear();
    // Taken before the queue is drained, so a report still waiting from the last frame counts as
    // well.
    hasNews = !changes.empty();
    while (!changes.empty() && changes.front()()) changes.pop_front();
    wheel.Update(tracker);
    MirrorFirstFinger();
}

}  // namespace InputFeed

namespace Input {

const List<Touch>& GetTouches() { return isCaptured ? noTouches : tracker.GetTouches(); }
const Touch& GetTouch(int index) { return GetTouches()[index]; }
int GetTouchCount() { return GetTouches().Count(); }
bool IsWheelTouch(const Touch& touch) { return WheelPinch::Owns(tracker, touch); }
void SetMultiTouchEnabled(bool enabled) { isMultiTouchEnabled = enabled; }
bool IsMultiTouchEnabled() { return isMultiTouchEnabled; }
bool IsTouchPressureSupported() { return isPressureSupported; }

Vector3 GetMousePosition() { return Vector3(pointer); }
bool GetMouseButton(int button) { return !isCaptured && buttons.IsHeld(button); }
bool GetMouseButtonDown(int button) { return !isCaptured && buttons.WentDown(button); }
bool GetMouseButtonUp(int button) { return !isCaptured && buttons.WentUp(button); }

bool GetKey(KeyCode key) { return !isCaptured && keys.IsHeld(key); }
bool GetKeyDown(KeyCode key) { return !isCaptured && keys.WentDown(key); }
bool GetKeyUp(KeyCode key) { return !isCaptured && keys.WentUp(key); }
const std::string& GetTypedText() { return typedText; }

bool IsPlayerActive() {
    // Reads the state directly, so captured input counts as activity too.
    return hasNews || tracker.GetTouches().Count() > 0 || keys.IsAnyHeld() || physicalButtons.IsAnyHeld();
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return ReadAxis(KeyCode::LeftArrow, KeyCode::RightArrow);
    if (name == "Vertical") return ReadAxis(KeyCode::DownArrow, KeyCode::UpArrow);
    throw std::invalid_argument("there is no input axis '" + std::string(name) + "'");
}

Vector3 GetAcceleration() { return acceleration; }

}  // namespace Input
