#pragma once

#include "platform/scripting.h"

/// Moves its object between two points, also while the game is paused.
class UnscaledCurveMover : public Script {
public:
    Event<> OnFinished;

    void Describe(Schema& schema) override;
    void Play(bool inWorldSpace, Vector3 from, Vector3 to, float seconds);

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override;

private:
    void MoveTo(Vector3 position);

    /// From the share of the time to the share of the way.
    AnimationCurve curve;

    Vector3 start;
    Vector3 end;
    float duration = 1;
    float elapsed = 0;
    bool useWorldSpace = false;
};
