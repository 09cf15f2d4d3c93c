#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Two fingers that turn about each other.
class RotateGestureRecognizer : public GestureRecognizerBase {
public:
    Event<RotateGestureRecognizer&> OnRotated;
    Event<RotateGestureRecognizer&> OnEnded;

    std::string ToString() const override;

    /// The last turn, in degrees clockwise.
    float deltaAngle = 0;
    float lastAngle = 0;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;
    void OnRecognized() override { OnRotated.Raise(*this); }

private:
    float GetAngle() const;
};

/// One finger that turns about a fixed point.
class DialRecognizer : public GestureRecognizerBase {
public:
    Event<DialRecognizer&> OnRotated;
    Event<DialRecognizer&> OnEnded;

    /// In pixels.
    Vector2 centre;
    /// The last turn, in degrees clockwise.
    float deltaAngle = 0;
    float lastAngle = 0;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;
    void OnRecognized() override { OnRotated.Raise(*this); }

private:
    float GetAngle() const;
};
