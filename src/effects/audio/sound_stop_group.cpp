/*
 * Stops scripts from starting more sounds, then fades out those already playing.
 */
#include "effects/audio/sound_stop_group.h"

#include "effects/audio/audio_fader.h"

VELTRANE_COMPONENT(SoundStopGroup);

void SoundStopGroup::Describe(Schema& schema) {
    schema.Field("stopBehaviours", stopBehaviours);
    schema.Field("stopFaders", stopFaders);
}

void SoundStopGroup::StopAll(float seconds) {
    for (const Ref<Script>& script : stopBehaviours) {
        // Drops calls that are already scheduled, such as the next sound of a RandomSoundRepeater.
        script->CancelInvoke();
        script->SetEnabled(false);
    }
    // Passing the fader its own target pitch leaves the pitch as it was heading.
    for (const Ref<AudioFader>& fader : stopFaders) fader->FadeTo(0, fader->targetPitch, seconds);
}
