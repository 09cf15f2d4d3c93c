/*
 * Writes the product of base and effects volume to the source on every update while following is
 * set. Completion of the scripted level clears that flag, silences whatever would start or animate
 * sound, and leaves the volume to an AudioFader on the same object.
 */
#include "effects/audio/effects_volume_follower.h"

#include "effects/audio/audio_fader.h"
#include "effects/audio/random_sound_repeater.h"
#include "foundation/game_state.h"
#include "levels/scripted_level_manager.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(EffectsVolumeFollower);

namespace {

constexpr float fadeSeconds = 2;

}  // namespace

void EffectsVolumeFollower::Describe(Schema& schema) {
    schema.Field("baseVolume", baseVolume);
    schema.Method("FadeOutOnComplete", &EffectsVolumeFollower::FadeOutOnComplete);
}

void EffectsVolumeFollower::OnEnable() {
    ScriptedLevelManager::OnScriptedLevelCompleted.Add(this, &EffectsVolumeFollower::FadeOutOnComplete);
    GameState::OnVolumeAChanged.Add(this, &EffectsVolumeFollower::OnVolumeChanged);
    // Read afresh, because changes made while the script was disabled did not reach it.
    effectsVolume = GameState::GetVolumeA();
    following = true;
}

void EffectsVolumeFollower::OnDisable() {
    // Matches the Add in OnEnable, so that enabling the script again does not register the
    // handlers twice.
    ScriptedLevelManager::OnScriptedLevelCompleted.Remove(this, &EffectsVolumeFollower::FadeOutOnComplete);
    GameState::OnVolumeAChanged.Remove(this, &EffectsVolumeFollower::OnVolumeChanged);
}

void EffectsVolumeFollower::Update() {
    if (const Ref<AudioSource> source = GetSource(); following && source) {
        source->SetVolume(effectsVolume * baseVolume);
    }
}

void EffectsVolumeFollower::OnVolumeChanged(float volume) {
    effectsVolume = volume;
    if (const Ref<AudioSource> source = GetSource()) source->SetVolume(baseVolume * volume);
}

void EffectsVolumeFollower::FadeOutOnComplete() {
    // Otherwise Update would keep writing the full volume over the fade.
    following = false;
    if (const Ref<Animation> animation = GetComponent<Animation>()) animation->Stop();
    // The repeater would start further sounds into the fade.
    if (const Ref<RandomSoundRepeater> repeater = GetComponent<RandomSoundRepeater>()) {
        // Drops the calls that are already scheduled.
        repeater->CancelInvoke();
        repeater->SetEnabled(false);
    }
    if (const Ref<AudioFader> fader = GetComponent<AudioFader>()) fader->FadeTo(0, 1, fadeSeconds);
}

Ref<AudioSource> EffectsVolumeFollower::GetSource() {
    // Looked up on first use and kept; while there is none, each call looks again.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    return audioSource;
}
