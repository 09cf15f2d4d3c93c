#include "foundation/game_state.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "support/game_test.h"

namespace {

using GameStateTest = GameTest;

TEST_F(GameStateTest, TheSelectionComesFromThePreferencesAndNamesItsScene) {
    PrefsStore::SetInt(PrefKeys::level, 3);
    EXPECT_EQ(GameState::GetSceneName(), "stage3");
    EXPECT_FLOAT_EQ(GameState::GetVolumeB(), 0.7f);

    GameState::SetMode(static_cast<PlayMode>(7));
    EXPECT_EQ(GameState::GetModeKey(), "level3");
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(GameStateTest, AxisSteeringIsAnnouncedButNeverSaved) {
    const EventCounter changes(GameState::OnControlModeChanged);
    GameState::SetControlMode(ControlMode::Relative);
    GameState::SetControlMode(ControlMode::Relative);
    GameState::SetControlMode(ControlMode::Axis);
    EXPECT_EQ(changes.Count(), 2);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::controlMode, 0), 1);
}

TEST_F(GameStateTest, DoneLevelsAreCountedUpToTheFirstGap) {
    for (const int level : {1, 2, 4}) GameState::MarkLevelDone(PlayMode::Campaign, level);
    EXPECT_EQ(GameState::CountDoneLevels(), 2);
}

}  // namespace
