/*
 * Reports how far the centroid of the tracked fingers moves between frames, and starts from a
 * fresh centroid when fingers join or leave.
 */
#include "foundation/gestures/pan_gesture_recognizer.h"

bool PanGestureRecognizer::TouchesBegan(const Touches& touches) {
    if (IsUnderWay() && trackedTouches.Count() >= maxTouches) return false;
    TrackBegan(touches, maxTouches);
    if (trackedTouches.Count() < minTouches) return false;
    // A new finger shifts the centroid without any movement: one at x 100 joined by one at x 300
    // puts it at 200, which would otherwise count as a pan of 100.
    lastCentroid = GetTouchCentroid();
    if (state != GestureState::Recognized) state = GestureState::Began;
    return false;
}

void PanGestureRecognizer::TouchesMoved(const Touches&) {
    if (!IsUnderWay()) return;
    const Vector2 centroid = GetTouchCentroid();
    delta = centroid - std::exchange(lastCentroid, centroid);
    SetState(GestureState::Recognized);
}

void PanGestureRecognizer::TouchesEnded(const Touches& touches) {
    UntrackEnded(touches);
    if (trackedTouches.Count() >= minTouches) {
        lastCentroid = GetTouchCentroid();
        return SetState(GestureState::Recognized);
    }
    // Comes before Fail, which resets the state, and is skipped for a touch that was never
    // recognized as a pan.
    if (state == GestureState::Recognized) OnEnded.Raise(*this);
    Fail();
}

std::string PanGestureRecognizer::ToString() const {
    return Text::Format("{}, moved by ({}, {})", GestureRecognizerBase::ToString(), delta.x, delta.y);
}
