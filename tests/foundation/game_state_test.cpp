/*
 * Checks how the player's selection, steering, progress and difficulty are read from stored
 * preferences and configuration, and what happens to values outside their range. GameState is used
 * through static calls, so the tests prepare it by writing preferences or calling its setters.
 */
#include "foundation/game_state.h"

#include "foundation/game_config.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "support/game_test.h"

namespace {

using GameStateTest = GameTest;

TEST_F(GameStateTest, TheSelectionComesFromThePreferencesAndNamesItsScene) {
    PrefsStore::SetInt(PrefKeys::level, 3);
    EXPECT_EQ(GameState::GetSceneName(), "stage3");
    EXPECT_FLOAT_EQ(GameState::GetVolumeB(), 0.7f);

    // A mode outside the enumeration still gives a usable key, level3, but an error is logged.
    GameState::SetMode(static_cast<PlayMode>(7));
    EXPECT_EQ(GameState::GetModeKey(), "level3");
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(GameStateTest, AxisSteeringIsAnnouncedButNeverSaved) {
    const EventCounter changes(GameState::OnControlModeChanged);
    GameState::SetControlMode(ControlMode::Relative);
    GameState::SetControlMode(ControlMode::Relative);
    // Axis raises the event a second time, yet the stored value stays the 1 that Relative left.
    // The repeated Relative before it raised nothing.
    GameState::SetControlMode(ControlMode::Axis);
    EXPECT_EQ(changes.Count(), 2);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::controlMode, 0), 1);
}

TEST_F(GameStateTest, DoneLevelsAreCountedUpToTheFirstGapAndNoFurtherThanThirteen) {
    // Level 3 is missing, so level 4 does not count and the result is 2.
    for (const int level : {1, 2, 4}) GameState::MarkLevelDone(PlayMode::Campaign, level);
    EXPECT_EQ(GameState::CountDoneLevels(), 2);
    // Filling the gap and going on to 14 gives 13, the upper limit of the count.
    for (int level = 3; level <= 14; ++level) GameState::MarkLevelDone(PlayMode::Campaign, level);
    EXPECT_EQ(GameState::CountDoneLevels(), 13);
}

TEST_F(GameStateTest, ADifficultyOutsideTheFourReadsTheFirstRecord) {
    GameConfig& config = Spawn<GameConfig>("prefab: managers/game");
    // Indices 0 to 3 are valid. The addresses are compared, so the others must return record 0
    // itself and not an equal copy.
    for (const int difficulty : {-1, 0, 4, 7}) {
        EXPECT_EQ(&config.GetReferenceByIndex(difficulty), &config.GetReferenceByIndex(0)) << difficulty;
    }
    config.GetReferenceByIndex(3).coinFactor = 2.5f;
    EXPECT_FLOAT_EQ(config.GetKindFloat(3), 2.5f);
    EXPECT_FLOAT_EQ(config.GetKindFloat(7), config.GetKindFloat(0));
}

}  // namespace
