/*
 * Passes the configured object to the bank's PlayClip from Start, and does nothing when
 * playOnStart is off.
 */
#include "effects/audio/play_sound_on_start.h"

#include "effects/audio/sound_bank.h"

VELTRANE_COMPONENT(PlaySoundOnStart);

void PlaySoundOnStart::Describe(Schema& schema) {
    schema.Field("sound", sound);
    schema.Field("playOnStart", playOnStart);
}

void PlaySoundOnStart::Start() {
    if (playOnStart) SoundBank::GetInstance().PlayClip(sound);
}
