#pragma once

#include "platform/scripting.h"

/// Connects the Animator of a reward's visual to the reveal screen.
class AnimatorTriggerRelay : public Script {
public:
    /// The closing animation has ended.
    Event<> OnAnimationFinished;
    /// The reward is in full view.
    Event<> OnAnimationEvent;

    void Describe(Schema& schema) override;

    /// Starts the closing animation with the trigger "End". Without an Animator it finishes at once.
    void Play();
    /// Sets the parameter "pace".
    void SetFloatParameter(float value);

private:
    void RaiseFinished() { OnAnimationFinished.Raise(); }
    void RaiseEvent() { OnAnimationEvent.Raise(); }
    void PlaySoundAt(int index);
    void PlaySound(Ref<GameObject> sound);

    /// Sounds of the sound bank.
    List<Ref<GameObject>> clips;
};
