/*
 * Checks the player's saved values through their static getters and setters and, beside them, the
 * raw preferences underneath. Reading both sides tells a value held in memory from one that was
 * stored. Loading happens on first use, so whatever a test plants in the preferences has to be
 * there before the first getter runs.
 */
#include "progression/player_progress.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "support/game_test.h"

namespace {

using PlayerProgressTest = GameTest;

List<int> Levels() {
    List<int> levels;
    for (const UpgradeKind kind : allUpgradeKinds) levels.push_back(PlayerProgress::GetUpgradeLevel(kind));
    return levels;
}

TEST_F(PlayerProgressTest, LoadsOnFirstUseAndNeverLowersALevel) {
    PrefsStore::SetScrambledInt(PrefKeys::stars, 420);
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(0), -1);
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(3), 7);
    PrefsStore::SetScrambledInt(PrefKeys::UpgradeLevel(4), -5);
    EXPECT_EQ(PlayerProgress::GetStars(), 420);
    // A missing or too low value reads as the lowest of its kind, 0 for the first two and -1 for
    // the others: the stored -1 of kind 0 becomes 0, and the -5 of kind 4 becomes -1.
    EXPECT_THAT(Levels(), testing::ElementsAre(0, 0, -1, 7, -1, -1, -1, -1));

    PlayerProgress::RaiseUpgradeLevel1(5);
    PlayerProgress::RaiseUpgradeLevel1(3);
    EXPECT_EQ(PlayerProgress::GetUpgradeLevel1(), 5);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::UpgradeLevel(1)), 5);

    PlayerProgress::SetStarsNoSave(500);
    EXPECT_EQ(PlayerProgress::GetStars(), 500);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::stars), 420);
}

TEST_F(PlayerProgressTest, PowerRatingCountsWeaponsOnly) {
    EXPECT_EQ(PlayerProgress::GetPowerRating(), 100);
    // Each kind gets its own number as its level, so a kind mixed up with another shifts the sum
    // of 402.
    for (const UpgradeKind kind : allUpgradeKinds) PlayerProgress::RaiseUpgradeLevel(kind, static_cast<int>(kind));
    EXPECT_EQ(PlayerProgress::GetPowerRating(), 110 + 120 + 140 + 15 + 17);
}

TEST_F(PlayerProgressTest, AStockAnnouncesOnlyItsOwnChanges) {
    const EventCounter beam(PlayerProgress::OnStock0Changed);
    const EventCounter shield(PlayerProgress::OnStock2Changed);
    PlayerProgress::SetStock2(3);
    PlayerProgress::SetStock2(3);
    // The stock already holds zero, so this write is no change, just like the repeated 3.
    PlayerProgress::SetStock0(0);
    EXPECT_EQ(shield.Count(), 1);
    EXPECT_EQ(beam.Count(), 0);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::Stock(2)), 3);
}

TEST_F(PlayerProgressTest, StartingLeadsToTheFirstUpgradeOnlyWithABareHull) {
    PlayerProgress::SetStartedFlag(true);
    EXPECT_EQ(PlayerProgress::GetPhase(), PlayerProgress::phaseFirstRun);

    // The flag is cleared so that setting it again is a real change, and the phase is moved on so
    // that a fall back to the first run would show.
    PlayerProgress::SetStartedFlag(false);
    PlayerProgress::SetPhase(PlayerProgress::phaseRegular);
    PlayerProgress::RaiseUpgradeLevel0(3);
    PlayerProgress::SetStartedFlag(true);
    EXPECT_EQ(PlayerProgress::GetPhase(), PlayerProgress::phaseRegular);
}

TEST_F(PlayerProgressTest, ResetWipesProgressAndKeepsTheDeviceFlags) {
    PlayerProgress::SetStars(900);
    PlayerProgress::RaiseUpgradeLevel5(4);
    // Setting and clearing the flag leaves cardRewardConfirmed at 1, and the reset has to keep
    // that mark.
    PlayerProgress::SetCardRewardFlag(true);
    PlayerProgress::SetCardRewardFlag(false);
    PrefsStore::SetInt(PrefKeys::pushTokenSent, 1);
    PrefsStore::SetInt(PrefKeys::thirdMedalLock, 0);

    PlayerProgress::ResetAll();
    EXPECT_EQ(PlayerProgress::GetStars(), 0);
    EXPECT_THAT(Levels(), testing::ElementsAre(0, 0, -1, -1, -1, -1, -1, -1));
    EXPECT_FALSE(PrefsStore::HasScrambledKey(PrefKeys::UpgradeLevel(5)));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::phase), PlayerProgress::phaseFirstRun);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::started), 1);
    EXPECT_EQ(PrefsStore::GetScrambledInt(PrefKeys::cardRewardConfirmed), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::pushTokenSent), 1);
    // The default of 1 tells a kept 0 from a deleted key.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::thirdMedalLock, 1), 0);
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::pushAccepted)) << "the notification question is still open";
}

}  // namespace
