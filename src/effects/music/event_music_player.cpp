/*
 * Game events drive this player: they start the level's clip, fade it, or silence it. Units that
 * trigger music raise a count of alerts when they appear and lower it when they are killed. The
 * first alert fades the current track and starts a delayed switch to the alert clip, and the last
 * one to end cross-fades back to the level's.
 */
#include "effects/music/event_music_player.h"

#include "effects/animation/animation_cue_relay.h"
#include "effects/post/pixel_render_mode.h"
#include "foundation/game_state.h"
#include "levels/hud/hud_timer.h"
#include "levels/hud/pause_screen.h"
#include "levels/level_manager.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "ui/ui_manager.h"
#include "world/units/path_unit.h"

namespace {

constexpr int levelClip = 0;
constexpr int alertClip = 1;
constexpr float quickFadeSeconds = 0.5f;

}  // namespace

VELTRANE_COMPONENT(EventMusicPlayer);

void EventMusicPlayer::Describe(Schema& schema) {
    SoundSet::Describe(schema);
    schema.Field("delay", delay);
    schema.Field("lowResClipPaths", lowResClipPaths);
    schema.Method("BeginAlert", &EventMusicPlayer::BeginAlert);
    schema.Method("EndAlert", &EventMusicPlayer::EndAlert);
    schema.Method("FadeOutQuick", &EventMusicPlayer::FadeOutQuick);
}

void EventMusicPlayer::OnInit() {
    LevelManager::OnLevelStarted.Add(this, &EventMusicPlayer::StartLevelMusic);
    // Either event may come first, since playing is ignored while the current track is still
    // going.
    AnimationCueRelay::OnCue1.Add(this, &EventMusicPlayer::StartLevelMusic);
    PathUnit::OnPathUnitEvent1.Add(this, &EventMusicPlayer::HandleUnitAppeared);
    PathUnit::OnPathUnitEvent2.Add(this, &EventMusicPlayer::HandleUnitKilled);
    PauseScreen::OnLeaveConfirmed.Add(this, &EventMusicPlayer::FadeOutQuick);
    UiManager::OnViewRefreshing.Add(this, &EventMusicPlayer::FadeOutQuick);
    GameState::OnVolumeBChanged.Add(this, &EventMusicPlayer::OnVolumeChanged);
    // The fade lasts as long as the timer has left, so the music dies out as time runs out.
    HudTimer::OnTimerEvent2.Add(this, [this](int secondsLeft) { FadeOut(static_cast<float>(secondsLeft)); });
    LevelManager::OnLevelCompleted.Add(this, &EventMusicPlayer::HandleLevelCompleted);
    LevelManager::OnResultsSaved.Add(this, &EventMusicPlayer::CallCurrentB);
    PixelRenderMode::OnModeChanged.Add(this, &EventMusicPlayer::SetLowResMode);
    // An alert that is still waiting must not start its music over the menus.
    LevelManager::OnPlayStopped.Add(this, [this] { alertCount = 0; });
}

void EventMusicPlayer::BeginAlert(float seconds) {
    // Only the step from 0 to 1 switches the music; a second unit arriving makes the count 2 and
    // changes nothing.
    if (++alertCount != 1) return;
    Stop();
    StartCoroutine(SwitchToAlertTrack(seconds));
}

Routine EventMusicPlayer::SwitchToAlertTrack(float seconds) {
    co_await WaitForSeconds{seconds};
    // The alert may have ended, or play stopped, during the wait.
    if (alertCount <= 0) co_return;
    // The level's music has been fading since the alert began.
    AdvanceTrack();
    Play(GetClip(alertClip));
}

void EventMusicPlayer::EndAlert() {
    // With two alerts, the first end leaves 1 and the alert music stays; the second reaches 0.
    if (--alertCount == 0) PlayClipIndex(levelClip);
}

void EventMusicPlayer::FadeOutQuick() { FadeOut(quickFadeSeconds); }

void EventMusicPlayer::HandleUnitAppeared(PathUnit& unit) {
    if (unit.triggersMusic) BeginAlert(delay);
}

void EventMusicPlayer::HandleUnitKilled(PathUnit& unit) {
    if (unit.triggersMusic) EndAlert();
}

void EventMusicPlayer::HandleLevelCompleted() {
    CallCurrentB();
    // Cancels an alert that is still waiting, so its music does not start after the level is over.
    alertCount = 0;
}

void EventMusicPlayer::SetLowResMode(bool on) {
    if (on && lowResClips.empty()) {
        // Loaded on the first switch only. One entry is added per path, so the paths must keep the
        // order of the normal clips: level first, alert second.
        for (const std::string& path : lowResClipPaths) lowResClips.push_back(Resources::Load<AudioClip>(path));
    }
    clipsInUse = on ? lowResClips : clips;
}
