/*
 * Measures the gap between two tracked fingers each frame and reports its change relative to the
 * gap at the start. The second finger starts the gesture at once, and a lifted one ends it.
 */
#include "foundation/gestures/pinch_gesture_recognizer.h"

float PinchGestureRecognizer::GetDistance() const {
    return Vector2::Distance(trackedTouches[0]->position, trackedTouches[1]->position);
}

bool PinchGestureRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible || !TrackBegan(touches, 2)) return false;
    deltaScale = 0;
    initialDistance = lastDistance = GetDistance();
    SetState(GestureState::Recognized);
    return false;
}

void PinchGestureRecognizer::TouchesMoved(const Touches&) {
    if (state != GestureState::Recognized) return;
    const float distance = GetDistance();
    if (initialDistance > 0) {
        // Dividing by the initial distance makes the steps add up: from 200, going 220 to 240
        // gives 20 / 200 = 0.1, and all steps so far sum to 0.2.
        deltaScale = (distance - lastDistance) / initialDistance;
    } else {
        // The fingers landed on one point, so the first distance they reach is the measure.
        deltaScale = 0;
        initialDistance = distance;
    }
    lastDistance = distance;
    SetState(GestureState::Recognized);
}

void PinchGestureRecognizer::TouchesEnded(const Touches& touches) {
    UntrackEnded(touches);
    if (state == GestureState::Recognized) OnEnded.Raise(*this);
    if (trackedTouches.Count() != 1) return Fail();
    // The remaining finger stays tracked, so one new finger is enough to start another pinch.
    state = GestureState::Possible;
    deltaScale = 1;
}

std::string PinchGestureRecognizer::ToString() const {
    return Text::Format("{}, scaled by {}", GestureRecognizerBase::ToString(), deltaScale);
}
