#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class Animation;
class AudioFader;
class PathStrip;

/// The entrance of a craft that depends on where it was placed. Between the band's ends it flies onto the object
/// tagged as the fly-in target and then along that target's path; before the band it dives below the surface, where a
/// marker follows a tracked part and a piece breaks away; beyond the band it plays its other clip and levels out.
/// Outside the band its sound fades as it goes.
class FlyInSequence : public Script {
public:
    void Describe(Schema& schema) override;
    void Detach();

protected:
    void Start() override;
    void Update() override;

private:
    enum class Phase { None = -1, Approach = 0, OnPath = 1, Dive = 2, Away = 3 };

    void Approach();
    void FollowPath();
    void Dive();
    void FadeSound();

    Ref<Animation> animation;
    Ref<AudioFader> fader;
    /// Shown over the tracked part once that is below the surface.
    Ref<Transform> marker;
    Ref<Transform> tracked;
    /// Breaks away a while after the tracked part has gone under.
    Ref<Transform> detachObject;
    float surfaceHeight = 0;
    float markerOffset = 0.1f;
    float detachDelay = 1;
    /// Depths between which the craft flies in; both ends are outside.
    float bandStart = 80;
    float bandEnd = 80;
    /// Shares of the approach a second, per unit of depth to the target.
    float approachSpeed = 1;
    /// Shares of the path's curve a second.
    float pathSpeed = 0.1f;
    AnimationCurve pathCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve rotationCurve = AnimationCurve::Linear(0, 0, 1, 1);

    Ref<Transform> target;
    Ref<Transform> targetChild;
    /// The target's own, which the craft follows once it has landed.
    Ref<PathStrip> path;
    float progress = 0;
    Phase phase = Phase::None;
    Vector3 startPosition;
    Quaternion startRotation;
    bool isDetachScheduled = false;
};
