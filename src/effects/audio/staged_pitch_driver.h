#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class AudioSource;
class UnitBase;

/// Raises a source's pitch along a curve, a stage at a time as scene data asks, and in its last stage follows the
/// health of a unit: the lower the health, the further along the curve. It can also spin two objects with the curve,
/// through the first field of a component of each, which must be a vector.
class StagedPitchDriver : public Script {
public:
    void Describe(Schema& schema) override;

    /// Each call starts the next stage; calls beyond the last are counted and ignored.
    void NextStage();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { StopFollowing(); }

private:
    enum class State { Idle, Moving, Following };

    void OnUnitHealthChanged(float health, float maxHealth);
    void StopFollowing();
    /// Null unless the component's first field is a vector.
    static Vector3* FindFirstVector(const Ref<Script>& script);
    void DriveVectors() const;

    Ref<UnitBase> unit;
    Ref<AudioSource> audioSource;
    /// From curve time to pitch.
    AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 2);
    /// Curve time a second.
    float speed = 0.5f;
    /// The share of the way to its health's pitch that the last stage goes each frame.
    float followFactor = 0.1f;
    /// Where each stage ends on the curve; the first starts at 0.
    List<float> stageValues;
    Ref<Script> firstVectorTarget;
    Ref<Script> secondVectorTarget;
    /// The first target's vector is up x (base + scale x the curve).
    float baseValue = 0;
    float scaleValue = 1;
    /// The second target's vector is the first's times this, unless it is 0.
    float secondFactor = 0;

    State state = State::Idle;
    float curveTime = 0;
    float targetTime = 0;
    /// Where the unit's health puts the last stage on the curve.
    float followTime = 0;
    int stageIndex = -1;
    Vector3* firstVector = nullptr;
    Vector3* secondVector = nullptr;
};
