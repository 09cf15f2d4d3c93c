/*
 * Drives the level's and the menus' music through game events and checks how loud clips are after
 * their fades. Alerts are counted: the first of them swaps the level's piece for the boss's, and
 * the end of the last swaps it back. The menu set listens to events for levels, loads and views,
 * and takes its volume from GameState. Since fades take time, the tests let seconds pass between
 * an event and its check.
 */
#include "effects/animation/animation_cue_relay.h"
#include "effects/music/event_music_player.h"
#include "effects/music/persistent_music_set.h"
#include "effects/post/pixel_render_mode.h"
#include "levels/level_manager.h"
#include "screens/stage/loading_screen.h"
#include "support/sound_test.h"
#include "ui/ui_manager.h"

namespace {

class MusicTest : public SoundTest {
protected:
    EventMusicPlayer& StartLevel() {
        // The music must exist before the event is raised to hear it; three seconds then let the
        // level's piece reach full volume.
        auto& music = Spawn<EventMusicPlayer>("prefab: rig/music");
        LevelManager::OnLevelStarted.Raise();
        RunSeconds(3);
        return music;
    }
};

TEST_F(MusicTest, AlertsNestAndCrossFadeBackToTheLevelsMusic) {
    EventMusicPlayer& music = StartLevel();
    EXPECT_EQ(VolumeOf("music/level"), 1);
    // The second alert raises the count without cutting the first one's wait of 2 short, so after
    // 1.5 seconds the level's piece has faded and the boss's has not begun. One EndAlert leaves
    // one alert open, and its music plays.
    music.BeginAlert(2);
    music.BeginAlert(0);
    RunSeconds(1.5f);
    EXPECT_TRUE(Heard().empty());
    music.EndAlert();
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("music/boss"), 1);

    music.EndAlert();
    // Both pieces are half way through a crossfade of one second, one falling as the other rises.
    RunSeconds(0.5f);
    EXPECT_NEAR(VolumeOf("music/boss"), 0.5f, 0.02f);
    EXPECT_NEAR(VolumeOf("music/level"), 0.5f, 0.02f);
    RunSeconds(1);
    LevelManager::OnResultsSaved.Raise();
    RunFrames();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(MusicTest, AWaitingAlertIsDroppedWhenItEndsOrTheLevelIsLeft) {
    EventMusicPlayer& music = StartLevel();
    music.BeginAlert(2);
    // The alert ends before its wait of 2 is over, so the boss's piece must not turn up later;
    // four seconds are enough to notice it.
    music.EndAlert();
    RunSeconds(4);
    EXPECT_EQ(VolumeOf("music/level"), 1);

    music.BeginAlert(2);
    LevelManager::OnPlayStopped.Raise();
    RunSeconds(4);
    EXPECT_TRUE(Heard().empty());
}

// The lost level clears the count, so that a kill afterwards takes it below 0 and the next alert is not the first.
TEST_F(MusicTest, AfterALostLevelAKillLeavesTheNextAlertWithoutItsMusic) {
    EventMusicPlayer& music = StartLevel();
    music.Play(Resources::Load<AudioClip>("tone"));
    RunFrames();
    EXPECT_EQ(VolumeOf("tone"), 0);

    // The count goes to 1, is cleared to 0 by the completed level, falls to -1 with EndAlert and
    // reaches 0 with the next BeginAlert. The boss's piece starts at a count of 1, so the level's
    // keeps playing.
    music.BeginAlert(1);
    LevelManager::OnLevelCompleted.Raise();
    music.EndAlert();
    music.StartLevelMusic();
    RunSeconds(2);
    music.BeginAlert(0);
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("music/level"), 1);
    EXPECT_EQ(VolumeOf("music/boss"), 0);
}

TEST_F(MusicTest, TheLowResolutionPiecesTakeOverAtTheNextChoiceOfMusic) {
    auto& music =
        Spawn<EventMusicPlayer>("{prefab: rig/music, components: {EventMusicPlayer: {lowResClipPaths: [tone, tone]}}}");
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(2);
    // Changing the mode leaves the current piece alone. The next choice, here the alert, is what
    // looks at the mode and picks from lowResClipPaths.
    PixelRenderMode::OnModeChanged.Raise(true);
    RunFrames();
    EXPECT_EQ(VolumeOf("music/level"), 1);
    music.BeginAlert(0);
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("tone"), 1);

    PixelRenderMode::OnModeChanged.Raise(false);
    music.EndAlert();
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("music/level"), 1);
}

TEST_F(MusicTest, TheCoarseLookPlaysPiecesOfItsOwn) {
    auto& music = Spawn<EventMusicPlayer>("prefab: rig/music");
    // Raised before the level starts, the mode already holds for the first choice, and the prefab
    // supplies the low resolution pieces.
    PixelRenderMode::OnModeChanged.Raise(true);
    LevelManager::OnLevelStarted.Raise();
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("music/level_low_res"), 1);
    music.BeginAlert(0);
    RunSeconds(3);
    EXPECT_EQ(VolumeOf("music/boss_low_res"), 1);
}

TEST_F(MusicTest, FadesRunWhilePausedAndReverseFromTheirLevel) {
    // A time scale of 0 stops scaled time, so fades have to count unscaled seconds to move here.
    Time::SetTimeScale(0);
    auto& music = Spawn<PersistentMusicSet>("prefab: managers/menu_music");
    RunSeconds(1);
    EXPECT_NEAR(VolumeOf("music/menu"), 0.5f, 0.02f);
    // The fade in had reached 0.5, and the fade out goes on from there: a quarter of a second
    // later it is at 0.25, with no jump to full volume.
    music.Stop();
    RunSeconds(0.25f);
    EXPECT_NEAR(VolumeOf("music/menu"), 0.25f, 0.02f);

    music.PlayNext(Resources::Load<AudioClip>("tone"));
    GameState::SetVolumeB(0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(VolumeOf("tone"), 0.25f, 0.02f);
}

TEST_F(MusicTest, MenuMusicGivesWayToALevelAndTheSliderOnlySetsItsVolume) {
    Spawn("prefab: managers/menu_music");
    RunSeconds(3);
    GameState::SetVolumeB(0.4f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(VolumeOf("music/menu"), 0.4f);

    LevelManager::OnLevelStarted.Raise();
    RunSeconds(2);
    // While a level plays, a new setting must not wake the menu music. It is kept and shows at the
    // next load, which fades in to 0.6.
    GameState::SetVolumeB(0.6f);
    RunSeconds(2);
    EXPECT_TRUE(Heard().empty());

    LoadingScreen::OnLevelLoadStarted.Raise();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(VolumeOf("music/menu"), 0.6f);
}

TEST_F(MusicTest, TheMenuMusicStopsForALevelOrItsCueAndPlaysForTheMenusOrALoad) {
    Spawn("prefab: managers/menu_music");
    // A stand-in that never wakes, for the event's argument.
    UiManager menus;
    const struct {
        const char* event;
        std::function<void()> raise;
        float volume;
    } cases[] = {
        {"level started", [] { LevelManager::OnLevelStarted.Raise(); }, 0},
        {"view refreshed", [&] { UiManager::OnViewRefreshed.Raise(menus); }, 1},
        {"cue 1", [] { AnimationCueRelay::OnCue1.Raise(); }, 0},
        {"level load started", [] { LoadingScreen::OnLevelLoadStarted.Raise(); }, 1},
    };
    RunSeconds(3);
    // The order of the cases matters: each starts from what the one before left, so the volume has
    // to change at every event, from 1 to 0, 1, 0 and 1.
    for (const auto& [event, raise, volume] : cases) {
        raise();
        RunSeconds(3);
        EXPECT_EQ(VolumeOf("music/menu"), volume) << event;
    }
}

TEST_F(MusicTest, ASetMadeOnDemandStaysSilent) {
    // GetInstance makes the set without the prefab and its pieces, so the calls below must do
    // nothing audible and must not fail.
    EventMusicPlayer& music = EventMusicPlayer::GetInstance();
    LevelManager::OnLevelStarted.Raise();
    music.PlayNext(Resources::Load<AudioClip>("tone"));
    music.BeginAlert(0);
    music.CallCurrentA();
    RunFrames(3);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(music.GetCurrentLevel(), 0);
}

}  // namespace
