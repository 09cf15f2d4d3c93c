#pragma once

#include "foundation/gestures/gesture_recognizer_base.h"

/// Is down while a finger is in its area, also one that slid in.
class PressRecognizer : public GestureRecognizerBase {
public:
    Event<PressRecognizer&> OnDown;
    Event<PressRecognizer&> OnUp;

    explicit PressRecognizer(GestureRect area);

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;

private:
    void Press();
    void Lift();
};

/// A button, whose area is larger while it is pressed.
class RegionRecognizer : public GestureRecognizerBase {
public:
    /// It was pressed.
    Event<RegionRecognizer&> OnFirstEvent;
    Event<RegionRecognizer&> OnLeft;
    Event<RegionRecognizer&> OnReleased;

    /// The margin is in design units.
    explicit RegionRecognizer(GestureRect area, float margin = 40);
    RegionRecognizer(GestureRect area, GestureRect grownArea);

    GestureRect area;
    GestureRect grownArea;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;

    virtual void HandlePressed();
    virtual void HandleLeft() { OnLeft.Raise(*this); }
    virtual void HandleReleased() { OnReleased.Raise(*this); }
};

/// A finger that stays in one place. Its timer runs on the manager, so it must be owned by a Shared.
class HoldRecognizer : public GestureRecognizerBase, public std::enable_shared_from_this<HoldRecognizer> {
public:
    Event<HoldRecognizer&> OnHeld;
    Event<HoldRecognizer&> OnReleased;

    HoldRecognizer() = default;
    /// The distance is in design units.
    HoldRecognizer(float duration, float maxDistance);

    float duration = 0.5f;
    /// In pixels.
    float maxDistance = 10;
    Vector2 startPosition;
    bool held = false;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& /*touches*/) override { LetGo(); }
    void OnRecognized() override { OnHeld.Raise(*this); }

private:
    static Routine RunHoldTimer(Shared<HoldRecognizer> hold);
    void LetGo();

    Coroutine timer;
};

/// A tap.
class TimedTouchRecognizer : public GestureRecognizerBase {
public:
    /// Hides the base's notification of the same name, so the ended step raises it.
    Event<TimedTouchRecognizer&> OnRecognized;

    /// The distance is in design units.
    explicit TimedTouchRecognizer(float maxDuration = 0.5f, float maxDistance = 5);

    int requiredTouches = 1;
    float maxDuration;
    /// The limit for the square of one frame's movement in pixels.
    float maxDistance;

protected:
    bool TouchesBegan(const Touches& touches) override;
    void TouchesMoved(const Touches& touches) override;
    void TouchesEnded(const Touches& touches) override;

private:
    double startTime = 0;
};
