/*
 * Plays short levels with five mission goals attached and reads back the states that the goals
 * saved. PlayForGoals spawns the goals and the level, a test then kills, damages or raises the end
 * events itself, and GetSaved collects the states in the order of the goals. The last two tests
 * work on stored states and on a level tile to check how missions and medals are counted.
 */
#include "levels/level_test.h"
#include "levels/tiles/level_tile.h"
#include "ui/missions/save_keys.h"
#include "ui/missions/saved_state_widget.h"
#include "ui/ui_manager.h"

namespace {

using testing::ElementsAre;

class MissionGoalsTest : public LevelTest {
protected:
    /// A level with one wave of two drones and no coins.
    void PlayForGoals(const std::string& children = "[" + Wave("unitCount: 2") + "]") {
        // The order of the goals here is the order of the numbers in GetSaved: coins, kills,
        // waves, path units, no damage. The keys are spawned before the level, so the goals are
        // there when its events start.
        keys = Spawn<SaveKeys>(R"(components: {SaveKeys: {campaignSets: [{goals: [
            missions/coins, missions/kills, missions/waves, missions/path_units_only, missions/no_damage]}]}})");
        Play("", children);
    }

    List<int> GetSaved() const {
        List<int> states;
        for (int i = 0; i < keys->GetGoals().Count(); ++i) {
            // The key uses the level and difficulty that are current now, so a test that changes
            // either must do so before it plays.
            states.push_back(PrefsStore::GetInt(
                SaveKeys::Compose(GameState::GetLevel(), i, GameState::GetLevelSetting(), PlayMode::Campaign)));
        }
        return states;
    }

    Ref<SaveKeys> keys;
};

TEST_F(MissionGoalsTest, AWonRunSavesWhatWasAchievedAndAsksForAReviewInTheThirdStage) {
    GameState::SetLevel(3);
    GameState::SetLevelSetting(1);
    PlayForGoals();
    FlyTo(20);
    ASSERT_TRUE(RunUntil([] { return GetUnits().Count() == 2; }));
    KillAll();
    level->Finish();
    ASSERT_TRUE(RunUntil([&] { return wins.Count() == 1; }));

    // Without coins the first goal stays at 0, and killing ordinary drones spoils the path units
    // goal. The other three save 2, but the no damage goal is the fifth and is left out of the
    // missions done, which gives 2 rather than 3.
    EXPECT_THAT(GetSaved(), ElementsAre(0, 2, 2, 0, 2));
    EXPECT_EQ(keys->CountAchieved(), 3);
    EXPECT_EQ(SaveKeys::CountMissionsDone(), 2) << "only four missions of a level count";
    EXPECT_EQ(UiManager::GetReviewState(), UiManager::ReviewState::Due);
    EXPECT_EQ(keys->GetGoals()[1]->GetLabel(), "Destroy 70% of the enemies");
}

TEST_F(MissionGoalsTest, PartsAndEscortsThatFallDoNotSpoilThePathUnitsGoal) {
    PlayForGoals();
    FlyTo(20);
    ASSERT_TRUE(RunUntil([] { return GetUnits().Count() == 2; }));
    // Units marked neutral before they fall do not count against the goal, whereas the same kills
    // spoil it in the test above.
    for (const Ref<UnitBase>& unit : GetUnits()) unit->neutral = true;
    KillAll();
    LevelManager::OnResultsSaved.Raise();
    EXPECT_EQ(GetSaved()[3], 2);
}

TEST_F(MissionGoalsTest, OneHitSpoilsTheRunAndNothingToKillIsNoAchievement) {
    PlayForGoals("[]");
    PlayerShipBase::OnShipDamaged.Raise(*ship);
    LevelManager::OnResultsSaved.Raise();
    // An empty level still achieves the waves goal and the path units goal, but not the kills
    // goal. One damage event is enough to lose the last.
    EXPECT_THAT(GetSaved(), ElementsAre(0, 0, 2, 2, 0));
}

TEST_F(MissionGoalsTest, TheFirstEndDecidesAndEarlierAchievementsStand) {
    PrefsStore::SetInt(SaveKeys::Compose(1, 0, 0, PlayMode::Campaign), 1);
    PlayForGoals();
    LevelManager::OnLevelCompleted.Raise();
    LevelManager::OnResultsSaved.Raise();
    // The 1 was stored beforehand and is not lowered by a run without coins. The completion event
    // settles the rest, so the saving event that follows adds nothing.
    EXPECT_THAT(GetSaved(), ElementsAre(1, 0, 0, 2, 0));
    EXPECT_FALSE(keys->AllAchieved());
}

TEST_F(MissionGoalsTest, SavedStatesCountOnceForEachMissionOfAStageThatHasMissions) {
    const auto save = [](int level, int mission, int difficulty, PlayMode mode, int state) {
        PrefsStore::SetInt(SaveKeys::Compose(level, mission, difficulty, mode), state);
    };
    for (const int mission : {0, 1, 3}) save(2, mission, 1, PlayMode::Campaign, 2);
    // The first argument counts stages from 0, so 1 asks about level 2. Three of its four missions
    // are not enough, and a state of 1 will do for the fourth. The sum is then 2 + 2 + 2 + 1 = 7.
    EXPECT_FALSE(SaveKeys::AllMissionsSet(1, PlayMode::Campaign, 1));
    save(2, 2, 1, PlayMode::Campaign, 1);
    EXPECT_TRUE(SaveKeys::AllMissionsSet(1, PlayMode::Campaign, 1));
    EXPECT_EQ(SaveKeys::SumMissionStates(2, PlayMode::Campaign), 7);

    save(1, 0, 3, PlayMode::Arena, 2);
    save(2, 0, 0, PlayMode::Arena, 1);
    save(9, 0, 0, PlayMode::Campaign, 1);
    // The four missions of level 2 count once each, whether their state is 1 or 2, and only one of
    // the last three saves adds to them.
    EXPECT_EQ(SaveKeys::CountMissionsDone(), 5);
}

TEST_F(MissionGoalsTest, TheThirdMedalCanBeEarnedOnceTheCampaignIsFinished) {
    LevelTile tile;
    // The grid is indexed by mission and then by difficulty, so this fills the third difficulty
    // for each mission. The medal also depends on the player's progress, which is why the answer
    // changes below while the tile stays the same.
    for (auto& missions : tile.missionGrid) missions[2] = 1;
    GameState::MarkLevelDone(PlayMode::Campaign, 8);
    EXPECT_FALSE(tile.HasMedal3()) << "not before the player has played";
    PlayForGoals();
    EXPECT_TRUE(tile.HasMedal3());
    tile.missionGrid[3][2] = 0;
    EXPECT_FALSE(tile.HasMedal3());
}

}  // namespace
