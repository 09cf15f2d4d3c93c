/*
 * Scales the volume of its object's AudioSource by one of the two player settings, and follows
 * changes of that setting through an event. The source's volume is always the product of its
 * original volume, the setting and the factor of the latest call. When the object has no source,
 * Play turns to the sound bank.
 */
#include "effects/audio/sound_emitter.h"

#include "effects/audio/sound_bank.h"
#include "foundation/game_state.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(SoundEmitter);

void SoundEmitter::Describe(Schema& schema) {
    schema.Field("playOnStart", playOnStart);
    schema.Field("useMusicVolume", useMusicVolume);
    schema.Field("fallbackSound", fallbackSound);
    schema.Method("FixPlayOnAwake", &SoundEmitter::FixPlayOnAwake);
}

void SoundEmitter::Awake() {
    source = GetComponent<AudioSource>();
    if (!source) return;
    // Must be read before OnVolumeChanged overwrites the source's volume, or the setting would be
    // multiplied in twice. A source at 0.8 with the setting at 0.5 gives a currentVolume of 0.4,
    // and Play with a factor of 0.5 then sets 0.2.
    baseVolume = source->GetVolume();
    OnVolumeChanged(useMusicVolume ? GameState::GetVolumeB() : GameState::GetVolumeA());
    Event<float>& setting = useMusicVolume ? GameState::OnVolumeBChanged : GameState::OnVolumeAChanged;
    setting.Add(this, &SoundEmitter::OnVolumeChanged);
}

void SoundEmitter::Start() {
    // A source that is switched off keeps its own pitch, unless there is a fallback sound to try.
    if (playOnStart && ((source && source->IsEnabled()) || fallbackSound)) Play();
}

void SoundEmitter::Play(const Shared<AudioClip>& clip, float factor, float pitch) {
    if (!source) {
        // The bank applies its own effects volume here, whatever useMusicVolume says.
        if (fallbackSound) SoundBank::GetInstance().PlayClipAt(fallbackSound, GetTransform().GetPosition());
        return;
    }
    if (clip) source->SetClip(clip);
    SetVolume(factor);
    source->SetPitch(pitch);
    if (source->IsEnabled()) source->Play();
}

void SoundEmitter::Stop() {
    if (source) source->Stop();
}

void SoundEmitter::SetVolume(float factor) {
    if (source) source->SetVolume(currentVolume * factor);
}

void SoundEmitter::FixPlayOnAwake() {
    if (!source) return;
    // Read before the flag on the source is cleared; the "or" keeps a start that was taken over
    // earlier when this is called again.
    playOnStart = playOnStart || source->GetPlayOnAwake();
    source->SetPlayOnAwake(false);
}

void SoundEmitter::OnVolumeChanged(float volume) {
    currentVolume = baseVolume * volume;
    SetVolume(1);
}
