/*
 * Subscribes the menu music to game events: views and loading start the first clip, and a level's
 * start fades it out.
 */
#include "effects/music/persistent_music_set.h"

#include "effects/animation/animation_cue_relay.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "screens/stage/loading_screen.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(PersistentMusicSet);

void PersistentMusicSet::OnInit() {
    LevelManager::OnLevelStarted.Add(this, &PersistentMusicSet::Stop);
    AnimationCueRelay::OnCue1.Add(this, &PersistentMusicSet::Stop);
    // Views refresh often, but a clip that is already playing goes on undisturbed, because Play()
    // ignores the call.
    UiManager::OnViewRefreshed.Add(this, &PersistentMusicSet::PlayFirstClip);
    GameState::OnVolumeBChanged.Add(this, &PersistentMusicSet::OnVolumeChanged);
    LoadingScreen::OnLevelLoadStarted.Add(this, &PersistentMusicSet::PlayFirstClip);
    DontDestroyOnLoad(GetGameObject());
}
