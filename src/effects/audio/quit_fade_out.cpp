/*
 * Fades the source in a coroutine started when HudController announces that the level is being
 * quit; the subscription made in OnEnable holds only while the component is enabled.
 */
#include "effects/audio/quit_fade_out.h"

#include "effects/audio/audio_util.h"
#include "levels/hud/hud_controller.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(QuitFadeOut);

void QuitFadeOut::Describe(Schema& schema) {
    schema.Field("source", source).Required();
    schema.Field("fadeTime", fadeTime);
}

void QuitFadeOut::OnEnable() { HudController::OnLevelQuit.AddWhileEnabled(this, &QuitFadeOut::HandleLevelQuit); }

void QuitFadeOut::HandleLevelQuit() { StartCoroutine(AudioUtil::FadeOut(source, fadeTime)); }
