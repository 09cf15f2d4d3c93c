#pragma once

#include "foundation/singleton_behaviour.h"

class AudioClip;
class AudioSource;

/// Plays and fades single sources. The caller starts the fades as coroutines of its own.
class AudioUtil : public SingletonBehaviour<AudioUtil> {
public:
    static void PlayClip(AudioSource& source, Shared<AudioClip> clip);
    /// Fades on scaled time.
    static Routine PlayAndFadeOut(Ref<AudioSource> source, Shared<AudioClip> clip, float duration,
                                  std::function<void()> onDone = {});
    /// Fades on unscaled time, and leaves a silent source alone.
    static Routine FadeOut(Ref<AudioSource> source, float duration);
};
