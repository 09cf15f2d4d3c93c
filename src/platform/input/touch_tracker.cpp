/*
 * Keeps a list of touches and a parallel list of the host's finger numbers. Press adds to both,
 * Move and Release change the entry that they find by finger, and BeginFrame drops the ended
 * entries and rests the others. A refused change leaves its touch as it was, so the caller can
 * offer it again after the next BeginFrame.
 */
#include "platform/input/touch_tracker.h"

#include "platform/core/time.h"

namespace {

constexpr float repeatTapSeconds = 0.4f;
constexpr float repeatTapPixels = 40;

}  // namespace

void TouchTracker::BeginFrame() {
    // Runs backwards, so that a removal does not shift entries that are still to be visited.
    for (int i = touches.Count() - 1; i >= 0; --i) {
        if (!touches[i].HasEnded()) continue;
        touches.RemoveAt(i);
        fingers.RemoveAt(i);
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
        touch.deltaTime = Time::GetUnscaledDeltaTime();
    }
}

bool TouchTracker::Press(Finger finger, Vector2 position) {
    // A repeated press of a finger that is down counts as done. One that ended in this frame is
    // still listed, so its new press waits until BeginFrame has removed it.
    if (const Touch* touch = Find(finger)) return !touch->HasEnded();
    touches.push_back({.fingerId = GetFreeId(),
                       .position = position,
                       .deltaTime = Time::GetUnscaledDeltaTime(),
                       .tapCount = CountTap(position)});
    fingers.push_back(finger);
    return true;
}

bool TouchTracker::Move(Finger finger, Vector2 position) {
    const int index = fingers.IndexOf(finger);
    if (index < 0) return true;
    Touch& touch = touches[index];
    if (touch.position == position) return true;
    if (touch.phase == TouchPhase::Began || touch.HasEnded()) return false;
    touch.phase = TouchPhase::Moved;
    // Moves within one frame add up: from 10 to 13 to 18 gives a delta of 8.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    return true;
}

bool TouchTracker::Release(Finger finger, TouchPhase phase) {
    const int index = fingers.IndexOf(finger);
    if (index < 0) return true;
    // A quick tap shows as Began for one frame before it may end.
    if (touches[index].phase == TouchPhase::Began) return false;
    touches[index].phase = phase;
    touches[index].pressure = 0;
    return true;
}

bool TouchTracker::CancelAll() {
    return std::ranges::all_of(fingers, [&](Finger finger) { return Release(finger, TouchPhase::Canceled); });
}

void TouchTracker::SetPressure(Finger finger, float pressure) {
    if (const int index = fingers.IndexOf(finger); index >= 0) touches[index].pressure = pressure;
}

const Touch* TouchTracker::Find(Finger finger) const {
    const int index = fingers.IndexOf(finger);
    return index < 0 ? nullptr : &touches[index];
}

int TouchTracker::GetFreeId() const {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
    return id;
}

int TouchTracker::CountTap(Vector2 position) {
    const double now = Time::GetPreciseUnscaledTime();
    // Measured from the previous landing, not from the first of the series.
    const bool isRepeat = lastLanding && now - lastLanding->time <= repeatTapSeconds &&
                          Vector2::Distance(position, lastLanding->position) <= repeatTapPixels;
    lastLanding = {position, now, isRepeat ? lastLanding->tapCount + 1 : 1};
    return lastLanding->tapCount;
}
