#pragma once

#include <string>
#include <string_view>

#include "platform/core/list.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

/// What the player does in this frame. Nothing here changes between two frames.
namespace Input {

/// In the order in which the fingers landed. A touch is still listed in the frame in which it ends.
const List<Touch>& GetTouches();
/// Throws std::out_of_range for a bad index.
const Touch& GetTouch(int index);
int GetTouchCount();
/// True for the two fingers that the mouse wheel pinches with. They point at nothing.
bool IsWheelTouch(const Touch& touch);
/// While off, a finger that lands beside another is ignored.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();
/// True on a desktop, where the right button presses hard.
bool IsTouchPressureSupported();

/// Where the pointer hovers or the first finger is, in screen pixels from the bottom left.
Vector3 GetMousePosition();
/// Button 0 is the first finger, and button 1 is that finger pressing hard.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// The characters typed since the previous frame, as UTF-8.
const std::string& GetTypedText();
/// Whether the host reported anything for this frame, or a finger, button or key is down, also while a modal view
/// has the input.
bool IsPlayerActive();
/// -1, 0 or 1 from the arrow keys, for "Horizontal" and "Vertical". Throws std::invalid_argument for another name.
float GetAxis(std::string_view name);

/// In units of gravity. A desktop reads as a device that lies flat.
Vector3 GetAcceleration();

}  // namespace Input
