#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Follows the middle of the fingers that are down.
class PanGestureRecognizer : public GestureRecognizerBase {
public:
    Event<PanGestureRecognizer&> OnMoved;
    Event<PanGestureRecognizer&> OnEnded;

    std::string ToString() const override;

    /// The last move, in pixels.
    Vector2 delta;
    int minTouches = 1;
    int maxTouches = 2;
    Vector2 lastCentroid;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;
    void OnRecognized() override { OnMoved.Raise(*this); }
};
