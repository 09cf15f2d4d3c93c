/*
 * Runs one coroutine on the shared EventMusicPlayer: fade out, wait, play.
 */
#include "effects/music/music_switch.h"

#include "effects/music/event_music_player.h"
#include "platform/audio/audio_source.h"

VELTRANE_COMPONENT(MusicSwitch);

void MusicSwitch::Describe(Schema& schema) {
    schema.Field("clip", clip).Required();
    schema.Field("fadeTime", fadeTime);
    schema.Field("pause", pause);
}

Routine MusicSwitch::Switch() {
    EventMusicPlayer::GetInstance().FadeOut(fadeTime);
    // The wait must cover the fade, as Play() is ignored while the track still sounds. With
    // fadeTime 1 and pause 2 the new piece starts after 3 seconds.
    co_await WaitForSeconds{fadeTime + pause};
    EventMusicPlayer::GetInstance().Play(clip);
}
