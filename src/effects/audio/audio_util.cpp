/*
 * Both fades share one coroutine that lowers the volume frame by frame, and differ in the clock
 * they pass to it.
 */
#include "effects/audio/audio_util.h"

#include "platform/audio/audio_source.h"

namespace {

Routine LowerToSilence(Ref<AudioSource> source, float duration, float (*getFrameTime)()) {
    const float startVolume = source->GetVolume();
    // The source may be destroyed between frames, so it is tested again after each wait.
    while (source && source->GetVolume() > 0) {
        // The step is a share of the starting volume: from 0.8 over 2 seconds, a frame of 0.5
        // seconds takes off 0.2.
        source->SetVolume(duration > 0 ? source->GetVolume() - getFrameTime() * startVolume / duration : 0);
        co_await NextFrame{};
    }
}

}  // namespace

VELTRANE_COMPONENT(AudioUtil);

void AudioUtil::PlayClip(AudioSource& source, Shared<AudioClip> clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

Routine AudioUtil::PlayAndFadeOut(Ref<AudioSource> source, Shared<AudioClip> clip, float duration,
                                  std::function<void()> onDone) {
    PlayClip(*source, clip);
    co_await LowerToSilence(source, duration, &Time::GetDeltaTime);
    if (onDone) onDone();
}

Routine AudioUtil::FadeOut(Ref<AudioSource> source, float duration) {
    if (source->IsPlaying()) co_await LowerToSilence(source, duration, &Time::GetUnscaledDeltaTime);
}
