/*
 * Recognizes a stroke by ruling out directions until one has gone far enough. Each stroke starts
 * with the permitted directions as candidates. Every move strikes out those it contradicts, then
 * tests the rest for distance and straightness. The first that passes completes the gesture with
 * the finger still down, while a stroke that takes too long or is lifted early fails.
 */
#include "foundation/gestures/swipe_recognizer.h"

#include "foundation/gestures/gesture_math.h"

namespace {

constexpr float usualMinDistance = 40;
constexpr float usualMaxDeviation = 35;

}  // namespace

SwipeRecognizer::SwipeRecognizer(SwipeDirection directions) : SwipeRecognizer(usualMinDistance, usualMaxDeviation) {
    this->directions = directions;
}

SwipeRecognizer::SwipeRecognizer(float minDistance, float maxDeviation)
    : minDistance(GestureMath::ToPixels(minDistance)), maxDeviation(GestureMath::ToPixels(maxDeviation)) {}

bool SwipeRecognizer::TouchesBegan(const Touches& touches) {
    if (state != GestureState::Possible) return false;
    candidates = static_cast<int>(directions);
    startPosition = touches.front()->position;
    startTime = Time::GetPreciseTime();
    trackedTouches.push_back(touches.front());
    state = GestureState::Began;
    return false;
}

// Tests the time limit before the distance, so a stroke that gets far enough too late still fails.
void SwipeRecognizer::TouchesMoved(const Touches& touches) {
    if (state != GestureState::Began) return;
    if (maxDuration > 0 && Time::GetPreciseTime() - startTime > maxDuration) return Fail();
    if (Test(*touches.front())) SetState(GestureState::Completed);
}

bool SwipeRecognizer::Test(const GestureTouch& touch) {
    using enum SwipeDirection;
    // One step the other way rules a direction out for the rest of the stroke. A step of 0 on an
    // axis says nothing about it.
    if (touch.deltaPosition.x != 0) RuleOut(touch.deltaPosition.x > 0 ? Left : Right);
    if (touch.deltaPosition.y != 0) RuleOut(touch.deltaPosition.y > 0 ? Down : Up);
    endPosition = touch.position;
    const float across = std::abs(endPosition.x - startPosition.x);
    const float along = std::abs(endPosition.y - startPosition.y);
    // The distances carry no sign, so the candidates alone tell Left from Right and Up from Down.
    // With limits of 40 and 35, a stroke by (50, 10) to the right passes as Right, with travel 50
    // and deviation 10.
    return TestDirection(Left, across, along) || TestDirection(Right, across, along) ||
           TestDirection(Up, along, across) || TestDirection(Down, along, across);
}

bool SwipeRecognizer::TestDirection(SwipeDirection tested, float travel, float deviation) {
    // Too little travel leaves the direction open for a later frame, whereas too much deviation
    // below ends it for good.
    if (!(candidates & static_cast<int>(tested)) || travel <= minDistance) return false;
    if (deviation >= maxDeviation) {
        RuleOut(tested);
        return false;
    }
    direction = tested;
    // No time passes while the game is paused.
    const auto elapsed = static_cast<float>(Time::GetPreciseTime() - startTime);
    velocity = elapsed > 0 ? travel / elapsed : 0;
    return true;
}

std::string SwipeRecognizer::ToString() const {
    return Text::Format("{}, direction {} at {} pixels a second from ({}, {}) to ({}, {})",
                        GestureRecognizerBase::ToString(), direction, velocity, startPosition.x, startPosition.y,
                        endPosition.x, endPosition.y);
}
