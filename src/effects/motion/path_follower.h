#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class PathStrip;

/// Moves its object along a PathStrip's curve: `timeCurve` turns its running time into the fraction of the curve's
/// length, and it can face the way it moves.
class PathFollower : public Script {
public:
    enum class State { Playing, Paused, Stopped };

    void Describe(Schema& schema) override;

    /// Goes on from a pause, or from the start after a stop. It does not enable the component.
    void Play();
    void Pause() { state = State::Paused; }
    /// Also disables the component.
    void Stop();

    State GetState() const { return state; }
    float GetTime() const { return time; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<PathStrip> path;
    /// Units of running time a second.
    float speed = 1;
    AnimationCurve timeCurve;
    bool playOnStart = false;
    bool faceMotion = false;
    /// The running time at which it stops, reached from either side by the sign of `speed`; 0 runs without end.
    float endTime = 0;

    Ref<Transform> cachedTransform;
    float time = 0;
    State state = State::Stopped;
    Vector3 lastPosition;
};
