#pragma once

#include "platform/input/input.h"
#include "platform/input/input_feed.h"

/// The hand of a player, for tests. Each call goes through real input and runs the frame in which scripts see it.
/// Points are screen pixels from the bottom left. The first finger down is also the mouse.
namespace Hand {

void Press(Vector2 point, int finger = 0);
void Move(Vector2 point, int finger = 0);
void Release(int finger = 0);
/// Two frames.
void Tap(Vector2 point);
/// Presses, moves for `frames` frames, and releases.
void Drag(Vector2 from, Vector2 to, int frames = 10);

/// The mouse's finger, with full pressure.
void PressHard(Vector2 point);
void ReleaseHard();

/// Two frames: down, then up.
void HitKey(KeyCode key);

}  // namespace Hand
