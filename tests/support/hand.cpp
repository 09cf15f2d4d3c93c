/*
 * Feeds a change of finger, button or key to the input layer and then runs a frame, so scripts see
 * a press and its release in different frames.
 */
#include "support/hand.h"

#include "platform/scene/engine.h"

namespace Hand {

void Press(Vector2 point, int finger) {
    InputFeed::PressFinger(finger, point);
    Engine::RunFrame();
}

void Move(Vector2 point, int finger) {
    InputFeed::MoveFinger(finger, point);
    Engine::RunFrame();
}

void Release(int finger) {
    InputFeed::ReleaseFinger(finger);
    Engine::RunFrame();
}

void Tap(Vector2 point) {
    Press(point);
    Release();
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last step land on `to`: ten frames go to 0.1, 0.2 and so on up to
    // 1. Zero frames skip both the moves and the division.
    for (int i = 1; i <= frames; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void PressHard(Vector2 point) {
    InputFeed::MoveMouse(point);
    InputFeed::SetMouseButton(MouseButton::Right, true);
    Engine::RunFrame();
}

void ReleaseHard() {
    InputFeed::SetMouseButton(MouseButton::Right, false);
    Engine::RunFrame();
}

void HitKey(KeyCode key) {
    for (const bool isDown : {true, false}) {
        InputFeed::SetKey(key, isDown);
        Engine::RunFrame();
    }
}

}  // namespace Hand
