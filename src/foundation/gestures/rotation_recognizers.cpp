/*
 * Turns finger positions into angles and reports the change since the last frame. One recognizer
 * measures the line between two fingers, the other the line from a fixed centre to one finger.
 * Both store a starting angle when they begin, so the first move is measured from there, and they
 * raise their first event on that move.
 */
#include "foundation/gestures/rotation_recognizers.h"

#include "foundation/gestures/gesture_math.h"

namespace {

/// Moves `lastAngle` on, and gives the clockwise turn.
float TurnTo(float angle, float& lastAngle) { return Mathf::DeltaAngle(angle, std::exchange(lastAngle, angle)); }

}  // namespace

// Needs two tracked touches, which the callers ensure by their checks of TrackBegan or the state.
float RotateGestureRecognizer::GetAngle() const {
    return GestureMath::AngleOf(trackedTouches[0]->position, trackedTouches[1]->position);
}

bool RotateGestureRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible || !TrackBegan(touches, 2)) return false;
    deltaAngle = 0;
    lastAngle = GetAngle();
    state = GestureState::Began;
    return false;
}

void RotateGestureRecognizer::TouchesMoved(const Touches&) {
    if (!IsUnderWay()) return;
    // DeltaAngle takes the short way round, so passing from 350 to 10 degrees gives -20 and not a
    // jump of 340.
    deltaAngle = TurnTo(GetAngle(), lastAngle);
    SetState(GestureState::Recognized);
}

void RotateGestureRecognizer::TouchesEnded(const Touches& touches) {
    UntrackEnded(touches);
    if (state == GestureState::Recognized) OnEnded.Raise(*this);
    if (trackedTouches.Count() != 1) return Fail();
    // Keeps the remaining finger tracked, so a second one can start a new turn with a new starting
    // angle.
    state = GestureState::Possible;
    deltaAngle = 0;
}

std::string RotateGestureRecognizer::ToString() const {
    return Text::Format("{}, turned by {}", GestureRecognizerBase::ToString(), deltaAngle);
}

// Changing `centre` during a turn would show up as a turn in the next delta.
float DialRecognizer::GetAngle() const { return GestureMath::AngleOf(centre, trackedTouches[0]->position); }

bool DialRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible) return false;
    trackedTouches.push_back(touches.front());
    deltaAngle = 0;
    lastAngle = GetAngle();
    state = GestureState::Began;
    return false;
}

void DialRecognizer::TouchesMoved(const Touches&) {
    if (!IsUnderWay()) return;
    deltaAngle = TurnTo(GetAngle(), lastAngle);
    SetState(GestureState::Recognized);
}

void DialRecognizer::TouchesEnded(const Touches&) {
    if (state == GestureState::Recognized) OnEnded.Raise(*this);
    Fail();
}
