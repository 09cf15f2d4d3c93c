/*
 * Implements four one-state-machine recognizers for fingers that press, hold or tap. The press and
 * region kinds compare positions with a boundary, while the hold and tap kinds compare times and
 * movement with limits. Events are raised around the state changes, and the order matters, because
 * failing also resets the recognizer. The hold kind alone needs work between touch steps, which a
 * coroutine on the manager does.
 */
#include "foundation/gestures/press_recognizers.h"

#include "foundation/gestures/gesture_manager.h"
#include "foundation/gestures/gesture_math.h"

PressRecognizer::PressRecognizer(GestureRect area) {
    // Without this the moved step would get tracked touches alone, and a finger that slides in
    // from outside would go unnoticed.
    receiveAllTouches = true;
    boundary = area;
}

bool PressRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible || !TrackBegan(touches, 1)) return false;
    Press();
    return true;
}

void PressRecognizer::TouchesMoved(const Touches& touches) {
    for (const auto& touch : touches) {
        const bool isInside = IsInsideBoundary(*touch);
        // The phase test keeps a finger that lifts just as it enters the area from pressing.
        if (isInside && !IsTracked(touch) && touch->phase != TouchPhase::Ended) {
            trackedTouches.push_back(touch);
            Press();
        } else if (!isInside && IsTracked(touch)) {
            Lift();
        }
    }
}

void PressRecognizer::TouchesEnded(const Touches& touches) {
    for (const auto& touch : touches) {
        if (touch->phase == TouchPhase::Ended && IsTracked(touch)) Lift();
    }
}

void PressRecognizer::Press() {
    SetState(GestureState::Recognized);
    // A further finger notifies the base again, but OnDown is raised for the first one alone.
    if (trackedTouches.Count() == 1) OnDown.Raise(*this);
}

void PressRecognizer::Lift() {
    Fail();
    OnUp.Raise(*this);
}

// The area is in pixels by now, so just the margin still needs scaling, which Expand does.
RegionRecognizer::RegionRecognizer(GestureRect area, float margin)
    : RegionRecognizer(area, area.Expand(margin, margin)) {}

RegionRecognizer::RegionRecognizer(GestureRect area, GestureRect grownArea) : area(area), grownArea(grownArea) {
    boundary = area;
}

bool RegionRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible || !TrackBegan(touches, 1)) return false;
    SetState(GestureState::Recognized);
    HandlePressed();
    return true;
}

// The larger boundary keeps a small slip from ending the press: with an area from x 100 to 300 and
// a margin of 40 pixels, the finger may go from 60 to 340. An override that doesn't call this
// keeps the smaller boundary.
void RegionRecognizer::HandlePressed() {
    boundary = grownArea;
    OnFirstEvent.Raise(*this);
}

// A press ends in either OnLeft or OnReleased, since leaving takes the state out of Recognized,
// which the ended step tests for.
void RegionRecognizer::TouchesMoved(const Touches& touches) {
    if (state != GestureState::Recognized || IsInsideBoundary(*touches.front())) return;
    Fail();
    boundary = area;
    HandleLeft();
}

void RegionRecognizer::TouchesEnded(const Touches&) {
    if (state == GestureState::Recognized) HandleReleased();
    boundary = area;
    Fail();
}

HoldRecognizer::HoldRecognizer(float duration, float maxDistance)
    : duration(duration), maxDistance(GestureMath::ToPixels(maxDistance)) {}

bool HoldRecognizer::TouchesBegan(const Touches& touches) {
    if (held || state != GestureState::Possible) return false;
    startPosition = touches.front()->position;
    held = true;
    trackedTouches.push_back(touches.front());
    state = GestureState::Began;
    // An earlier timer that hasn't yet noticed its release would find `held` true again and
    // recognize this new press at the old deadline.
    timer.Stop();
    timer = GestureManager::GetInstance().StartCoroutine(RunHoldTimer(shared_from_this()));
    return false;
}

// Takes a Shared by value, so the recognizer stays alive for as long as the routine waits. The
// clock is polled once a frame, so recognition comes in the first frame at or after the end time.
Routine HoldRecognizer::RunHoldTimer(Shared<HoldRecognizer> hold) {
    const double endTime = Time::GetPreciseTime() + hold->duration;
    while (hold->held && Time::GetPreciseTime() < endTime) co_await NextFrame{};
    // The state test drops a hold that was let go before the time was up.
    if (Time::GetPreciseTime() >= endTime && hold->state == GestureState::Began)
        hold->SetState(GestureState::Recognized);
    hold->held = false;
}

// Measures from where the finger landed, so slow drift adds up. Straying too far ends a hold that
// was recognized already, too.
void HoldRecognizer::TouchesMoved(const Touches& touches) {
    if (IsUnderWay() && Vector2::Distance(touches.front()->position, startPosition) > maxDistance) LetGo();
}

void HoldRecognizer::LetGo() {
    if (state == GestureState::Recognized) OnReleased.Raise(*this);
    Fail();
    held = false;
}

TimedTouchRecognizer::TimedTouchRecognizer(float maxDuration, float maxDistance)
    : maxDuration(maxDuration), maxDistance(GestureMath::ToPixels(maxDistance)) {}

bool TimedTouchRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible || !TrackBegan(touches, requiredTouches)) return false;
    startTime = Time::GetPreciseTime();
    state = GestureState::Began;
    return true;
}

void TimedTouchRecognizer::TouchesMoved(const Touches& touches) {
    // Looks at each frame's step by itself: with a limit of 5, a step of (2, 1) has the square 5
    // and passes, while (2, 2) has 8 and fails the tap.
    const auto hasJumped = [this](const auto& touch) { return touch->deltaPosition.SqrMagnitude() > maxDistance; };
    if (state == GestureState::Began && std::ranges::any_of(touches, hasJumped)) Fail();
}

void TimedTouchRecognizer::TouchesEnded(const Touches&) {
    if (state == GestureState::Began && Time::GetPreciseTime() <= startTime + maxDuration) {
        // Set directly, because SetState would reset before this event could be raised with the
        // state still Completed.
        state = GestureState::Completed;
        OnRecognized.Raise(*this);
    }
    Reset();
}
