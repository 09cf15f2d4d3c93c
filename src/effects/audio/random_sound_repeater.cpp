/*
 * Chains random sounds of the bank by letting PlayRandom schedule itself through Invoke, with
 * remainingTime as the budget from which each drawn delay is taken.
 */
#include "effects/audio/random_sound_repeater.h"

#include "effects/audio/sound_bank.h"

VELTRANE_COMPONENT(RandomSoundRepeater);

void RandomSoundRepeater::Describe(Schema& schema) {
    schema.Field("sounds", sounds);
    schema.Field("remainingTime", remainingTime);
    schema.Field("delayRange", delayRange);
    schema.Field("volumeRange", volumeRange);
    schema.Field("pitchRange", pitchRange);
    schema.Field("playOnStart", playOnStart);
    schema.Method("PlayFor", &RandomSoundRepeater::PlayFor);
    schema.Method("PlayRandom", &RandomSoundRepeater::PlayRandom);
}

void RandomSoundRepeater::Start() {
    if (playOnStart && remainingTime > 0) PlayRandom();
}

void RandomSoundRepeater::PlayFor(float seconds) {
    remainingTime = seconds;
    PlayRandom();
}

void RandomSoundRepeater::PlayRandom() {
    if (sounds.empty()) return;
    const Ref<GameObject> sound = sounds[Random::Range(0, sounds.Count())];
    const float factor = Random::Range(volumeRange.x, volumeRange.y);
    const float pitch = Random::Range(pitchRange.x, pitchRange.y);
    // The exact variant keeps the entry from randomising the factor and pitch a second time.
    SoundBank::GetInstance().PlayClipExact(sound, factor, pitch);

    // Tested before the delay is subtracted, so the last sound can come after the time is up: with
    // 2 seconds and delays of 0.8, 0.7 and 0.9, sounds start at 0, 0.8, 1.5 and 2.4.
    if (remainingTime <= 0) return;
    const float delay = Random::Range(delayRange.x, delayRange.y);
    Invoke(&RandomSoundRepeater::PlayRandom, delay);
    remainingTime -= delay;
}
