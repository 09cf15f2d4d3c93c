#pragma once

#include "foundation/gestures/gesture_rect.h"
#include "foundation/gestures/gesture_touch.h"
#include "platform/scripting.h"

enum class GestureState {
    Possible = 0,
    /// Touches are tracked, but make no gesture yet.
    Began = 1,
    Failed = 2,
    /// Recognized, and going on.
    Recognized = 3,
    /// Recognized once, and over.
    Completed = 4,
};

/// Turns touches into one kind of gesture. Make one with std::make_shared, subscribe to its events and give it to
/// GestureManager::AddRecognizer.
class GestureRecognizerBase {
public:
    /// The records belong to the manager.
    using Touches = List<Shared<GestureTouch>>;

    virtual ~GestureRecognizerBase() = default;

    /// Runs each of the three steps at most once. It may take the touches that began out of the list.
    void ProcessTouches(Touches& frameTouches);
    /// Recognized and Completed notify; Failed and Completed then reset.
    void SetState(GestureState value);
    GestureState GetState() const { return state; }
    void Reset();

    bool IsActive() const;
    bool IsTracked(const Shared<GestureTouch>& touch) const { return trackedTouches.Contains(touch); }
    bool TracksAnyOf(const Touches& touches) const;
    bool IsInsideBoundary(const GestureTouch& touch) const { return !boundary || boundary->Contains(touch.position); }
    /// Zero when nothing is tracked.
    Vector2 GetTouchCentroid() const;
    /// -1, 0 or 1, by z-index.
    int CompareTo(const GestureRecognizerBase& other) const;
    virtual std::string ToString() const;

    bool enabled = true;
    /// Where a touch must begin to be offered.
    std::optional<GestureRect> boundary;
    /// Higher ones are asked first, and any but 0 hides the touches that it takes from those after it.
    std::uint32_t zIndex = 0;

protected:
    /// Gets every touch of the frame, and answers whether it took those that began.
    virtual bool TouchesBegan(const Touches& /*touches*/) { return false; }
    // These two get the tracked touches, whatever their phase.
    virtual void TouchesMoved(const Touches& /*touches*/) {}
    virtual void TouchesEnded(const Touches& /*touches*/) {}
    virtual void OnRecognized() {}

    bool IsUnderWay() const { return state == GestureState::Began || state == GestureState::Recognized; }
    /// Tracks the touches that began, until `limit` are tracked in all. True when that many are.
    bool TrackBegan(const Touches& touches, int limit);
    void UntrackEnded(const Touches& touches);
    void Fail() { SetState(GestureState::Failed); }

    GestureState state = GestureState::Possible;
    /// The moved and ended steps get untracked touches as well.
    bool receiveAllTouches = false;
    Touches trackedTouches;

private:
    /// Fills `filteredTouches`, and says whether it holds any.
    bool FilterTracked(const Touches& touches);

    Touches filteredTouches;
};
