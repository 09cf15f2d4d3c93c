/*
 * Passes two input axes through and makes the sideways value from E minus Q, so both held give 0.
 */
#include "effects/debug/rig_input.h"

#include "platform/input/input.h"

float RigInput::GetForward() { return Input::GetAxis("Vertical"); }

float RigInput::GetTurn() { return Input::GetAxis("Horizontal"); }

float RigInput::GetSide() {
    return static_cast<float>(Input::GetKey(KeyCode::E)) - static_cast<float>(Input::GetKey(KeyCode::Q));
}
