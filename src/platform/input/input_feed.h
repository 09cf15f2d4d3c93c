#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/list.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector.h"

enum class MouseButton { Left, Right };

/// How a host reports what the player does. Scripts see it from the next frame; when a finger or key changes twice
/// before that, the changes are spread over several frames. Positions are screen pixels from the bottom left.
namespace InputFeed {

/// Any number that is not negative and tells the fingers apart while they are down.
using Finger = std::int64_t;

void PressFinger(Finger finger, Vector2 position);
void MoveFinger(Finger finger, Vector2 position);
void ReleaseFinger(Finger finger);

/// The mouse is a finger that is down while either button is, and presses hard while the right one is.
void MoveMouse(Vector2 position);
void SetMouseButton(MouseButton button, bool isDown);
/// Pinches with two fingers around the pointer, which lift once the wheel rests. Positive notches spread them.
void TurnWheel(float notches);

void SetKey(KeyCode key, bool isDown);
void TypeText(std::string_view text);
void SetAcceleration(Vector3 acceleration);
/// True until a host whose screen senses no pressure says otherwise.
void SetPressureSupported(bool supported);

/// Cancels every touch and releases every key, for when the releases will go to another window.
void CancelAll();

/// For a modal view: while input is captured, scripts see no touch, button or key, and only the two calls below do.
/// Either change first cancels whatever is down, so that no press begins on one side and ends on the other.
void SetCaptured(bool captured);
const List<Touch>& GetCapturedTouches();
bool GetCapturedKeyDown(KeyCode key);

/// The engine calls this at the start of every frame.
void BeginFrame();

}  // namespace InputFeed
