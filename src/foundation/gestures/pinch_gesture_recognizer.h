#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Follows the distance between two fingers.
class PinchGestureRecognizer : public GestureRecognizerBase {
public:
    Event<PinchGestureRecognizer&> OnChanged;
    Event<PinchGestureRecognizer&> OnEnded;

    std::string ToString() const override;

    /// The last change of the distance, as a fraction of the initial one.
    float deltaScale = 0;
    float initialDistance = 0;
    float lastDistance = 0;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;
    void OnRecognized() override { OnChanged.Raise(*this); }

private:
    float GetDistance() const;
};
