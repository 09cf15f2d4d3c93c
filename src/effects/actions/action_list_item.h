#pragma once

#include "platform/scripting.h"

class AudioSource;
class ParticleSystem;

enum class ActionKind {
    EmitParticles,
    PlayParticles,
    PlaySound,
    SetObjectActive,
    SendMessageToTarget,
    SetParent,
    PlayAnimation,
    PlayAnimatorState,
    StopParticles,
    SetLocalRotation,
    SetBehaviourEnabled,
    SetAnimatorTrigger,
    SetAnimatorBool,
    ChanceGate,
    SetAnimatorEnabled,
};

/// Only objects are destroyed; for a behaviour Destroy toggles.
enum class ActivationMode { On, Off, Toggle, Destroy };

enum class TargetSource { Assigned, Tag };

/// One action of an ActionList. Each kind reads a few of the fields (docs/content/actions.md), and does nothing when
/// its object is missing.
struct ActionListItem {
    ActionKind kind = ActionKind::EmitParticles;
    /// Scaled seconds after the previous step.
    float delay = 0;
    /// Extra runs, which are used up for good. A negative count never ends.
    int repeatCount = 0;

    Ref<GameObject> target;
    Ref<GameObject> newParent;
    Ref<Component> behaviour;
    ActivationMode mode = ActivationMode::On;
    Vector3 eulerAngles;

    Ref<ParticleSystem> particles;
    int emitCount = 0;

    Ref<AudioSource> audioSource;
    float volumeMin = 0.5f;
    float volumeMax = 1;
    float pitchMin = 1;
    float pitchMax = 1;

    std::string methodName;
    List<float> arguments;
    TargetSource targetSource = TargetSource::Assigned;
    std::string tag;

    std::string animationName;
    float fadeLength = 0;
    std::string stateName;
    std::string parameterName;
    /// The bool or the animator's switch; a new item switches on.
    bool value = true;

    /// The gate lets `chance` + 1 of 100 runs pass.
    int chance = 0;

    void Describe(Schema& schema);
    /// False when a chance gate ends the run.
    bool Run();
};
