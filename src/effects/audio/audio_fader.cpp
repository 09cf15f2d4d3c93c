/*
 * Holds the sound's own volume apart from the effects volume and writes their product to the
 * source. FadeTo records the start and end values and enables the script, and Update blends
 * between them until it disables itself and raises OnFinished.
 */
#include "effects/audio/audio_fader.h"

#include "foundation/game_state.h"
#include "levels/hud/hud_controller.h"
#include "levels/level_manager.h"
#include "levels/scripted_level_manager.h"
#include "platform/audio/audio_source.h"

namespace {

constexpr float quitFadeSeconds = 0.5f;

}  // namespace

VELTRANE_COMPONENT(AudioFader);

void AudioFader::Describe(Schema& schema) {
    schema.Field("curve", curve);
    schema.Field("fadeOnWake", fadeOnWake);
    schema.Field("targetVolume", targetVolume);
    schema.Field("targetPitch", targetPitch);
    schema.Field("duration", duration);
    schema.Field("linearFadeOnQuit", linearFadeOnQuit);
    schema.Method("FadeToConfigured", &AudioFader::FadeToConfigured);
    schema.Method("FadeToValues", &AudioFader::FadeToValues);
}

void AudioFader::Awake() {
    // Has to come before the fade on wake below, which enables the script again.
    SetEnabled(false);
    source = GetComponent<AudioSource>();
    relativeVolume = source->GetVolume();
    SetEffectsVolume(GameState::GetVolumeA());

    // Subscribed here and not on enabling, since the script is disabled between fades and must
    // still hear these events.
    GameState::OnVolumeAChanged.Add(this, &AudioFader::SetEffectsVolume);
    HudController::OnLevelQuit.Add(this, &AudioFader::FadeOutOnQuit);
    ScriptedLevelManager::OnScriptedLevelCompleted.Add(this, &AudioFader::FadeOutOnQuit);
    LevelManager::OnLevelCompleted.Add(this, &AudioFader::FadeOutOnQuit);
    LevelManager::OnPlayStopped.Add(this, &AudioFader::FadeOutOnQuit);
    if (fadeOnWake) FadeToConfigured();
}

void AudioFader::FadeTo(float volume, float pitch, float seconds) {
    const float effectsVolume = GameState::GetVolumeA();
    // Dividing recovers the sound's own volume: 0.4 at an effects volume of 0.8 gives 0.5. At zero
    // nothing can be recovered, so the stored value serves.
    volumeFrom = effectsVolume > 0 ? source->GetVolume() / effectsVolume : relativeVolume;
    volumeTo = volume;
    pitchFrom = source->GetPitch();
    pitchTo = pitch;
    fadeDuration = seconds;
    progress = 0;
    SetEnabled(true);
}

void AudioFader::FadeOutOnQuit() {
    if (linearFadeOnQuit) curve = AnimationCurve::Linear(0, 0, 1, 1);
    FadeTo(0, 1, quitFadeSeconds);
}

void AudioFader::SetEffectsVolume(float volume) { source->SetVolume(relativeVolume * volume); }

void AudioFader::Update() {
    const bool isInstant = fadeDuration <= 0;
    progress = isInstant ? 1 : progress + Time::GetDeltaTime() / fadeDuration;
    const float blend = curve.Evaluate(progress);
    relativeVolume = Mathf::Lerp(volumeFrom, volumeTo, blend);
    SetEffectsVolume(GameState::GetVolumeA());
    source->SetPitch(Mathf::Lerp(pitchFrom, pitchTo, blend));

    if (!isInstant && progress <= 1) return;
    // Disabled before the event, so that a handler which starts another fade leaves the script
    // enabled.
    SetEnabled(false);
    OnFinished.Raise();
}
