/*
 * Passes calls on in both directions: its owner starts or paces the Animator on this object, and
 * methods registered by name in the schema raise events or play sounds.
 */
#include "screens/rewards/animator_trigger_relay.h"

#include "effects/audio/sound_bank.h"
#include "platform/animation/animator.h"

VELTRANE_COMPONENT(AnimatorTriggerRelay);

void AnimatorTriggerRelay::Describe(Schema& schema) {
    schema.Field("clips", clips);
    schema.Method("RaiseFinished", &AnimatorTriggerRelay::RaiseFinished);
    schema.Method("RaiseEvent", &AnimatorTriggerRelay::RaiseEvent);
    schema.Method("PlaySoundAt", &AnimatorTriggerRelay::PlaySoundAt);
    schema.Method("PlaySound", &AnimatorTriggerRelay::PlaySound);
}

void AnimatorTriggerRelay::Play() {
    const Ref<Animator> animator = GetComponent<Animator>();
    // Without an Animator the finish event is raised before Play returns, so a listener has to
    // subscribe before calling it.
    animator ? animator->SetTrigger("End") : RaiseFinished();
}

void AnimatorTriggerRelay::SetFloatParameter(float value) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetFloat("pace", value);
}

void AnimatorTriggerRelay::PlaySoundAt(int index) {
    // An index outside the list plays nothing.
    if (clips.HasIndex(index)) PlaySound(clips[index]);
}

void AnimatorTriggerRelay::PlaySound(Ref<GameObject> sound) { SoundBank::GetInstance().PlayClip(sound); }
