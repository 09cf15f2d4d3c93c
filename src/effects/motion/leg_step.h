#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class AudioSource;
class ParticleSystem;

/// Moves a foot, in world space, to where it belongs once it has fallen too far behind, along an arc. It is disabled
/// between steps.
class LegStep : public Script {
public:
    void Describe(Schema& schema) override;

    /// Does nothing while a step runs or while the foot is near its place on every axis.
    void Step();

    /// Steps per second.
    float speed = 0;

protected:
    void Start() override;
    void Update() override;

private:
    /// Where the foot belongs.
    Ref<Transform> target;
    float minDistance = 0;
    /// From 0 at the start to 1 at the target, over the step.
    AnimationCurve pathCurve;
    /// Lift over the step.
    AnimationCurve heightCurve;
    Ref<AudioSource> landSound;
    Ref<ParticleSystem> landDust;
    /// Added to the target's position; its height is dropped at each step.
    Vector3 targetOffset;

    Vector3 startPosition;
    float progress = 0;
};
