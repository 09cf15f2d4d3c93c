/*
 * Plays wheel notches on a TouchTracker as one finger below the pointer and one above it. Turn
 * lands them when no touch is listed and sets a target spread. Update then brings the spread to
 * that target over several frames.
 */
#include "platform/input/wheel_pinch.h"

#include <array>

namespace {

// Negative, so that they cannot clash with the fingers that a host reports.
constexpr TouchTracker::Finger lowerFinger = -2;
constexpr TouchTracker::Finger upperFinger = -3;

constexpr float landingRadius = 32768;
constexpr float spreadPerNotch = 0.4f;
constexpr float spreadPerFrame = 0.08f;
constexpr float minSpread = 0.2f;
constexpr float maxSpread = 4;
constexpr int framesUntilLift = 12;

}  // namespace

bool WheelPinch::Owns(const TouchTracker& tracker, const Touch& touch) {
    return std::ranges::any_of(std::array{lowerFinger, upperFinger}, [&](TouchTracker::Finger finger) {
        const Touch* own = tracker.Find(finger);
        return own && own->fingerId == touch.fingerId;
    });
}

void WheelPinch::Turn(TouchTracker& tracker, Vector2 pointer, float notches) {
    if (tracker.GetTouches().empty()) {
        centre = pointer;
        spread = targetSpread = 1;
        tracker.Press(lowerFinger, centre - GetFingerOffset());
        tracker.Press(upperFinger, centre + GetFingerOffset());
    }
    // One notch takes the target from 1 to 1.4, which is about five updates of 0.08.
    targetSpread = Mathf::Clamp(targetSpread + notches * spreadPerNotch, minSpread, maxSpread);
    restingFrames = 0;
}

void WheelPinch::Update(TouchTracker& tracker) {
    const Touch* touch = tracker.Find(lowerFinger);
    // The tracker refuses to move a finger in the frame in which it lands.
    if (!touch || touch->phase != TouchPhase::Stationary) return;
    if (spread != targetSpread) {
        spread = Mathf::MoveTowards(spread, targetSpread, spreadPerFrame);
        tracker.Move(lowerFinger, centre - GetFingerOffset());
        tracker.Move(upperFinger, centre + GetFingerOffset());
    } else if (++restingFrames > framesUntilLift) {
        // Reached on the 13th update at the target spread since the last turn.
        tracker.Release(lowerFinger);
        tracker.Release(upperFinger);
    }
}

Vector2 WheelPinch::GetFingerOffset() const { return Vector2::up * (landingRadius * spread); }
