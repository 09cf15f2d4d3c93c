/*
 * Drives the volume of one audio source through a small state machine. The play, fade, pause and
 * stop calls set the state, and Update, which must run every frame, moves `fade` along the curve
 * while a fade is under way. The source's volume during a fade is the curve's value at `fade`
 * times the full level.
 */
#include "effects/music/sound_track.h"

#include "foundation/game_state.h"
#include "platform/audio/audio_source.h"

namespace {

/// The share of a fade that one frame covers.
float FrameShare(float fadeSeconds) { return fadeSeconds > 0 ? Time::GetUnscaledDeltaTime() / fadeSeconds : 1; }

}  // namespace

// In the body `source` is the parameter, which hides the member of the same name, hence the dot
// instead of an arrow.
SoundTrack::SoundTrack(AudioSource& source, AnimationCurve curve, float fadeInTime, float fadeOutTime)
    : source(source),
      curve(std::move(curve)),
      fadeInTime(fadeInTime),
      defaultFadeOutTime(fadeOutTime),
      fadeOutTime(fadeOutTime),
      volume(GameState::GetVolumeB()) {
    source.SetVolume(volume);
}

void SoundTrack::Play(Shared<AudioClip> clip) {
    if (IsPlaying()) return;
    source->SetClip(std::move(clip));
    FadeIn();
}

void SoundTrack::FadeIn() {
    if (IsPlaying()) return;
    // Only a silent track starts from nothing; one caught fading out keeps its `fade` and rises
    // from there.
    if (IsSilent()) fade = 0;
    // The volume is set before the source plays, so the first sound is not heard at an old level.
    state = State::FadingIn;
    ApplyFade();
    // A track that was fading out still sounds, unless it has been given another clip.
    if (!source->IsPlaying()) source->Play();
}

void SoundTrack::FadeOut(float seconds) {
    if (!IsPlaying()) return;
    // PlayNow, Resume and PlayDelayed reach Playing without touching `fade`, so it may still be 0,
    // which would end this fade at once.
    if (state == State::Playing) fade = 1;
    fadeOutTime = seconds;
    state = State::FadingOut;
}

void SoundTrack::Stop() {
    source->Stop();
    state = State::Stopped;
}

void SoundTrack::Pause() {
    source->Pause();
    state = State::Paused;
}

void SoundTrack::Resume() {
    if (!IsSilent()) return;
    source->Play();
    state = State::Playing;
}

void SoundTrack::PlayNow() {
    source->SetVolume(volume);
    source->Play();
    state = State::Playing;
}

void SoundTrack::PlayDelayed(int samples) {
    const Shared<AudioClip>& clip = source->GetClip();
    // Samples become seconds: 22050 samples of a 44100 Hz clip wait 0.5 s.
    if (clip) source->PlayDelayed(static_cast<float>(samples) / static_cast<float>(clip->GetFrequency()));
    state = State::Playing;
}

void SoundTrack::Update() {
    if (state == State::FadingIn) {
        fade = std::min(fade + FrameShare(fadeInTime), 1.0f);
        ApplyFade();
        // The exact comparison holds because the step above is capped at 1.
        if (fade == 1) state = State::Playing;
    } else if (state == State::FadingOut) {
        fade = std::max(fade - FrameShare(fadeOutTime), 0.0f);
        ApplyFade();
        if (fade > 0) return;
        // FadeOut may have set a time for this one fade; the next goes back to the default.
        fadeOutTime = defaultFadeOutTime;
        Stop();
    }
}

void SoundTrack::SetVolume(float value) {
    // A source at 0.2 under a full level of 0.8 is at a quarter, so a new level of 0.4 gives 0.1.
    // A full level of 0 has no share to keep.
    source->SetVolume(volume > 0 ? source->GetVolume() / volume * value : value);
    volume = value;
}

bool SoundTrack::GetLoop() const { return source->GetLoop(); }

void SoundTrack::SetLoop(bool loop) { source->SetLoop(loop); }

std::string SoundTrack::GetClipName() const { return source->GetClip() ? source->GetClip()->GetName() : ""; }

void SoundTrack::ApplyFade() { source->SetVolume(curve.Evaluate(fade) * volume); }
