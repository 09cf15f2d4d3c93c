#pragma once

#include "platform/scripting.h"

class Animator;

/// Turns the animation events of a cinematic into events for the whole game.
class AnimationCueRelay : public Script {
public:
    /// The cinematic has begun.
    static inline Event<> OnCue1;
    static inline Event<> OnCueEnd;
    /// The player takes control.
    static inline Event<> OnCue2;

    /// The animator's state for the end of the scripted level.
    static constexpr const char* finalState = "Final";

    void Describe(Schema& schema) override;

    void Cue1() { OnCue1.Raise(); }
    void Cue2() { OnCue2.Raise(); }
    /// Also switches the Animator of this object off.
    void CueEnd();
    void PlayFinal();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Animator> animator;
    Ref<GameObject> finalObject;
};
