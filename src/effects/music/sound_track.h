#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class AudioClip;
class AudioSource;

/// One source of a sound set with its fade, which runs on unscaled time. A fade that is reversed goes on from its
/// level.
class SoundTrack {
public:
    enum class State { Stopped, Paused, Playing, FadingIn, FadingOut };

    /// Starts at the music volume.
    SoundTrack(AudioSource& source, AnimationCurve curve, float fadeInTime, float fadeOutTime);

    /// Ignored, clip and all, while the track plays or fades in.
    void Play(Shared<AudioClip> clip);
    void FadeIn();
    void FadeOut() { FadeOut(fadeOutTime); }
    void FadeOut(float seconds);
    void Stop();
    void Pause();
    void Resume();
    /// At full volume, with no fade.
    void PlayNow();
    void PlayDelayed(int samples);
    void Update();

    /// The full level; a fade under way keeps its share of it.
    void SetVolume(float value);
    float GetVolume() const { return volume; }
    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Playing || state == State::FadingIn; }
    bool GetLoop() const;
    void SetLoop(bool loop);
    std::string GetClipName() const;

private:
    bool IsSilent() const { return state == State::Stopped || state == State::Paused; }
    void ApplyFade();

    Ref<AudioSource> source;
    AnimationCurve curve;
    float fadeInTime;
    float defaultFadeOutTime;
    float fadeOutTime;
    float volume;
    State state = State::Stopped;
    /// Where the fade is on the curve: 0 is silent, 1 is full.
    float fade = 0;
};
