#pragma once

/// What the test rigs steer by, each from -1 to 1: the up and down arrows go forward and back, the left and right
/// arrows turn, and Q and E step sideways.
namespace RigInput {

float GetForward();
float GetTurn();
float GetSide();

}  // namespace RigInput
