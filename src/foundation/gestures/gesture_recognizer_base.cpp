/*
 * Sorts a frame's touches by phase and passes them to the handlers of the concrete recognizer.
 * Beginning touches are tested against the boundary, while moved and ended ones count only if they
 * are tracked or the recognizer receives all touches. The handlers track touches and set the
 * state, and failing or completing returns the recognizer to its starting state.
 */
#include "foundation/gestures/gesture_recognizer_base.h"

namespace {

bool HasBegun(const Shared<GestureTouch>& touch) { return touch->phase == TouchPhase::Began; }

}  // namespace

void GestureRecognizerBase::ProcessTouches(Touches& frameTouches) {
    if (!IsActive()) return;
    // A handler gets a whole list at once, so each phase is offered at most once in a frame,
    // however many touches share it.
    bool offeredBegan = false, offeredMoved = false, offeredEnded = false;
    for (int i = frameTouches.Count() - 1; i >= 0; --i) {
        const GestureTouch& touch = *frameTouches[i];
        if (touch.phase == TouchPhase::Began && !offeredBegan && IsInsideBoundary(touch)) {
            offeredBegan = true;
            if (!TouchesBegan(frameTouches) || zIndex == 0) continue;
            // The walk goes on with the entry that was below this one.
            i -= static_cast<int>(std::count_if(frameTouches.begin(), frameTouches.begin() + i, HasBegun));
            frameTouches.RemoveIf(HasBegun);
        } else if (touch.phase == TouchPhase::Moved && !offeredMoved && FilterTracked(frameTouches)) {
            offeredMoved = true;
            TouchesMoved(filteredTouches);
        } else if (touch.phase == TouchPhase::Ended && !offeredEnded && FilterTracked(frameTouches)) {
            offeredEnded = true;
            TouchesEnded(filteredTouches);
        }
    }
}

// Fills the list that the caller then passes on. It goes by tracking and not by phase, so a
// handler can also find touches of other phases in it.
bool GestureRecognizerBase::FilterTracked(const Touches& touches) {
    filteredTouches.clear();
    for (const auto& touch : touches) {
        if (receiveAllTouches || IsTracked(touch)) filteredTouches.push_back(touch);
    }
    return !filteredTouches.empty();
}

void GestureRecognizerBase::SetState(GestureState value) {
    state = value;
    // Runs before the reset, while the tracked touches are still there to be read. The next test
    // reads the state afresh, so a change made in here counts.
    if (state == GestureState::Recognized || state == GestureState::Completed) OnRecognized();
    if (state == GestureState::Failed || state == GestureState::Completed) Reset();
}

void GestureRecognizerBase::Reset() {
    state = GestureState::Possible;
    trackedTouches.clear();
}

bool GestureRecognizerBase::IsActive() const {
    return enabled && state != GestureState::Failed && state != GestureState::Completed;
}

bool GestureRecognizerBase::TracksAnyOf(const Touches& touches) const {
    return std::ranges::any_of(touches, [this](const auto& touch) { return IsTracked(touch); });
}

// True whenever the limit is reached, even if nothing was added now. With a limit of 2, the first
// finger gives false and the second true.
bool GestureRecognizerBase::TrackBegan(const Touches& touches, int limit) {
    for (const auto& touch : touches) {
        if (trackedTouches.Count() < limit && HasBegun(touch) && !IsTracked(touch)) trackedTouches.push_back(touch);
    }
    return trackedTouches.Count() == limit;
}

void GestureRecognizerBase::UntrackEnded(const Touches& touches) {
    for (const auto& touch : touches) {
        if (touch->phase == TouchPhase::Ended) trackedTouches.Remove(touch);
    }
}

Vector2 GestureRecognizerBase::GetTouchCentroid() const {
    Vector2 sum;
    for (const auto& touch : trackedTouches) sum += touch->position;
    // With no touches the sum is returned as it is, which avoids dividing by zero.
    return trackedTouches.empty() ? sum : sum / static_cast<float>(trackedTouches.size());
}

int GestureRecognizerBase::CompareTo(const GestureRecognizerBase& other) const {
    // Compares instead of subtracting, so the result is -1, 0 or 1 for any two values.
    return (zIndex > other.zIndex) - (zIndex < other.zIndex);
}

std::string GestureRecognizerBase::ToString() const {
    const Vector2 centroid = GetTouchCentroid();
    // Names the concrete recognizer's type, not this base. The state's value serves as an index,
    // so the names must stand in the order of the values.
    return Text::Format("{}: {} at ({}, {}), z-index {}", NameOfType(typeid(*this)),
                        EnumNames<GestureState>::all[static_cast<int>(state)], centroid.x, centroid.y, zIndex);
}
