#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Bit flags.
enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 16, All = 23 };

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// A quick, straight stroke. It is recognized while the finger is still down.
class SwipeRecognizer : public GestureRecognizerBase {
public:
    Event<SwipeRecognizer&> OnSwiped;

    explicit SwipeRecognizer(SwipeDirection directions = SwipeDirection::All);
    /// In design units.
    SwipeRecognizer(float minDistance, float maxDeviation);

    Vector2 GetStartPosition() const { return startPosition; }
    Vector2 GetEndPosition() const { return endPosition; }
    std::string ToString() const override;

    /// 0 is no limit.
    float maxDuration = 0.5f;
    // In pixels.
    float minDistance;
    float maxDeviation;
    SwipeDirection directions = SwipeDirection::All;

    // Of the last swipe. The velocity is in pixels a second.
    SwipeDirection direction = SwipeDirection::None;
    float velocity = 0;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& /*touches*/) override { Fail(); }
    void OnRecognized() override { OnSwiped.Raise(*this); }

private:
    bool Test(const GestureTouch& touch);
    bool TestDirection(SwipeDirection tested, float travel, float deviation);
    void RuleOut(SwipeDirection excluded) { candidates &= ~static_cast<int>(excluded); }

    Vector2 startPosition;
    Vector2 endPosition;
    double startTime = 0;
    /// The directions that the stroke may still turn out to have.
    int candidates = 0;
};
