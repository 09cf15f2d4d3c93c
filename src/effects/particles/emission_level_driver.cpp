/*
 * Messages set a target level, and Update eases the level toward it and passes it on to the
 * particles and the sound. Level events switch the updating on and send the target back to 0.
 */
#include "effects/particles/emission_level_driver.h"

#include "effects/audio/sound_emitter.h"
#include "effects/music/event_music_player.h"
#include "levels/flow/scene_start_screen.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(EmissionLevelDriver);

void EmissionLevelDriver::Describe(Schema& schema) {
    schema.Field("maxLevel", maxLevel);
    schema.Field("smoothing", smoothing);
    schema.Method("SetLevel", &EmissionLevelDriver::SetLevel);
}

void EmissionLevelDriver::Awake() {
    level = targetLevel = 0;
    sound = GetComponent<SoundEmitter>();
    particles = GetComponent<ParticleSystem>();
    // The component sleeps until the level starts; its handlers are added here, in Awake, so that
    // they are in place by then.
    SetEnabled(false);
    LevelManager::OnLevelStarted.Add(this, [this] { SetEnabled(true); });
    LevelManager::OnPlayStopped.Add(this, &EmissionLevelDriver::SetTargetToNothing);
    SceneStartScreen::OnStarting.Add(this, &EmissionLevelDriver::SetTargetToNothing);
}

void EmissionLevelDriver::Update() {
    // `levelVelocity` carries the easing's speed from frame to frame, so a new target bends the
    // curve without a jump.
    level = Mathf::SmoothDamp(level, targetLevel, levelVelocity, smoothing);
    particles->emissionRate = static_cast<float>(Mathf::RoundToInt(level));
    // Music that plays louder leaves less room for this sound.
    const float music = EventMusicPlayer::Exists() ? EventMusicPlayer::GetInstance().GetCurrentLevel() : 0;
    // Level 75 of 150 under music at 0.4 gives 0.5 * 0.6 = 0.3.
    sound->SetVolume(Mathf::Clamp01(level / maxLevel) * (1 - music));
}

void EmissionLevelDriver::SetLevel(const List<float>& values) {
    // A message without both values is ignored whole.
    if (values.Count() < 2) return;
    targetLevel = values[0];
    // Stays in force for later changes too, including the fall to nothing.
    smoothing = values[1];
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (source && !source->IsPlaying()) {
        sound->SetVolume(Mathf::Clamp01(level / maxLevel));
        source->Play();
    }
}
