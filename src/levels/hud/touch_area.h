#pragma once

#include "platform/scripting.h"

class Camera;
class ColorFade;

/// An on-screen stick that appears under a finger and follows it until it is lifted.
class TouchArea : public Script {
public:
    /// The deflection as (x, y, 0), dead zone or not.
    static inline Event<Vector3> OnStickMoved;

    void Describe(Schema& schema) override;

    void Activate(int pointer);
    void Deactivate();
    /// The deflection, at most 1 long; zero within the dead zone.
    Vector2 GetOutput() const;

    void OnDrawGizmos() override;

protected:
    void Awake() override;
    void OnDisable() override { Unsubscribe(); }

private:
    static constexpr int noPointer = -1;

    void Subscribe();
    void Unsubscribe();
    void MoveTo(int pointer);
    Vector3 GetTouchPoint() const;
    void OnPointerHeld(int pointer);
    void OnPointerUp(int pointer);

    /// The menus' camera unless set.
    Ref<Camera> viewCamera;
    float radius = 1;
    float deadZone = 0;
    Ref<Transform> knob;
    Ref<ColorFade> visual;

    int pointerId = noPointer;
    Vector2 output;
};
