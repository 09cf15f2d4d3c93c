#pragma once

#include <optional>

#include "platform/core/list.h"
#include "platform/input/input_feed.h"
#include "platform/input/touch.h"

/// Turns the presses, moves and releases of fingers into each frame's list of touches.
/// A change that returns false cannot show in this frame, and has to be offered again in the next.
class TouchTracker {
public:
    using Finger = InputFeed::Finger;

    /// Forgets the touches that ended in the previous frame, and rests the others.
    void BeginFrame();

    bool Press(Finger finger, Vector2 position);
    bool Move(Finger finger, Vector2 position);
    bool Release(Finger finger, TouchPhase phase = TouchPhase::Ended);
    bool CancelAll();
    void SetPressure(Finger finger, float pressure);

    const List<Touch>& GetTouches() const { return touches; }
    /// Null when the finger is not listed in this frame.
    const Touch* Find(Finger finger) const;

private:
    struct Landing {
        Vector2 position;
        double time;
        int tapCount;
    };

    int GetFreeId() const;
    int CountTap(Vector2 position);

    List<Touch> touches;
    /// Runs parallel to `touches`.
    List<Finger> fingers;
    std::optional<Landing> lastLanding;
};
