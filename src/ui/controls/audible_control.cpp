/*
 * Fills unset sounds from the screen manager and plays clips through one audio source, which other
 * controls may share. The defaults are assigned at Start, and PlaySound relies on them having been
 * filled in.
 */
#include "ui/controls/audible_control.h"

#include "foundation/game_state.h"
#include "platform/audio/audio_source.h"
#include "ui/screen_manager.h"

void AudibleControl::Describe(Schema& schema) {
    TouchControlBase::Describe(schema);
    schema.Field("audioSource", audioSource);
    schema.Field("pressClip", pressClip);
    schema.Field("releaseClip", releaseClip);
    schema.Field("pressDisabledClip", pressDisabledClip);
    schema.Field("releaseDisabledClip", releaseDisabledClip);
    schema.Field("tapClip", tapClip);
    schema.Field("volume", volume);
}

void AudibleControl::AssignDefaultSounds() {
    // Without a manager the fields stay empty, and PlaySound then stays silent for them.
    if (!ScreenManager::Exists()) return;
    const ScreenManager& manager = ScreenManager::GetInstance();
    if (!audioSource) audioSource = manager.sharedAudioSource;
    if (!pressClip) pressClip = manager.clickClip;
    if (!releaseClip) releaseClip = manager.defaultReleaseClip;
    if (!pressDisabledClip) pressDisabledClip = manager.defaultPressDisabledClip;
    if (!releaseDisabledClip) releaseDisabledClip = manager.defaultReleaseDisabledClip;
    if (!tapClip) tapClip = manager.defaultTapClip;
}

void AudibleControl::PlaySound(const Shared<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    audioSource->SetClip(clip);
    // Set for every clip, since the source may be shared and the game's volume may have changed.
    audioSource->SetVolume(volume * GameState::GetVolumeA());
    // Without a choice the source keeps the pitch it was last given.
    if (const std::optional<float> pitch = ChoosePitch()) audioSource->SetPitch(*pitch);
    audioSource->Play();
}
