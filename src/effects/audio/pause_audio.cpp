#include "effects/audio/pause_audio.h"

#include "levels/hud/hud_controller.h"
#include "levels/hud/pause_screen.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(PauseAudio);

void PauseAudio::Describe(Schema& schema) { schema.Field("source", source).Required(); }

void PauseAudio::OnEnable() { HudController::OnPausePressed.AddWhileEnabled(this, &PauseAudio::HandlePausePressed); }

void PauseAudio::HandlePausePressed() {
    if (!source->IsPlaying()) return;
    source->Pause();
    PauseScreen::OnContinue.AddWhileEnabled(this, &PauseAudio::Resume);
}

void PauseAudio::Resume() {
    // Left attached, it would replay a sound that has ended by the next pause.
    PauseScreen::OnContinue.RemoveAll(this);
    source->UnPause();
}
