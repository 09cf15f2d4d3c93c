/*
 * Checks which stored preference values SavedValueCheck accepts, and what happens when a profile
 * holds one that it refuses. The table tests pass a stored key and value straight to IsUsable, in
 * the form that the database keeps, so most keys and their values go through PrefsStore::Scramble
 * first. GetKeyName does the reverse for messages and turns a scrambled key back into the plain
 * one. The last test joins the parts: it writes a main file and a backup, installs the check,
 * opens the profile, and expects the backup's value and one warning.
 */
#include "foundation/saved_value_check.h"

#include <climits>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/storage/pref_database.h"
#include "platform/storage/profile.h"
#include "support/game_test.h"

namespace {

// One row of the table: a key and value exactly as the database holds them, and the verdict
// expected. The type held by the value is part of the case, since a right number in the wrong type
// is refused.
struct StoredValue {
    std::string key;
    PrefValue value;
    bool isUsable;
};

// Builds a row for a preference that is kept scrambled. The number becomes decimal text before it
// is scrambled, so such a value is always held as a string, even for a count.
StoredValue Scrambled(const std::string& key, int number, bool isUsable) {
    return {PrefsStore::Scramble(key), PrefsStore::Scramble(std::to_string(number)), isUsable};
}

}  // namespace

// The indices and counts that the start uses to pick a prefab, a card, a slot or a loop's length, at the edges of what
// the game writes, and counts that need only be whole numbers.
TEST(SavedValueCheckTest, IndicesAndCountsAreUsableOnlyWithinWhatTheGameWrites) {
    // Rows come in pairs on both sides of a limit: card 9 passes and card 10 does not, request 99
    // passes and 100 does not. Plain keys are also tested by type: shipIndex takes the integer 0
    // but not the text "0", and effectsVolume takes 1.0f but not the integer 1. Counts with no
    // upper limit, such as the hint attempts, take INT_MAX but still refuse a negative number.
    const StoredValue cases[] = {
        {PrefKeys::shipIndex, 0, true},
        {PrefKeys::shipIndex, 3, true},
        {PrefKeys::shipIndex, 1, false},
        {PrefKeys::shipIndex, -1, false},
        {PrefKeys::shipIndex, "0", false},
        Scrambled(PrefKeys::activeCard, 1, true),
        Scrambled(PrefKeys::activeCard, 9, true),
        Scrambled(PrefKeys::activeCard, 0, false),
        Scrambled(PrefKeys::activeCard, 10, false),
        {PrefKeys::nextLoadingHint, 6, true},
        {PrefKeys::nextLoadingHint, -1, false},
        {PrefKeys::nextLoadingHint, INT_MAX, false},
        Scrambled(PrefKeys::lastQueuedRequest, 99, true),
        Scrambled(PrefKeys::lastQueuedRequest, 100, false),
        Scrambled(PrefKeys::lastQueuedRequest, INT_MAX, false),
        Scrambled(PrefKeys::adPlacementCount, 100, true),
        Scrambled(PrefKeys::adPlacementCount, INT_MAX, false),
        Scrambled(PrefKeys::adPlacementCount, -1, false),
        Scrambled(PrefKeys::AdNetworkCount(0), 3, true),
        Scrambled(PrefKeys::AdNetworkCount(99), 100, true),
        Scrambled(PrefKeys::AdNetworkCount(99), 101, false),
        Scrambled(PrefKeys::AdNetworkCount(0), INT_MAX, false),
        Scrambled(PrefKeys::AdNetworkCount(0), -1, false),
        {PrefKeys::HintAttempts(8), INT_MAX, true},
        {PrefKeys::HintAttempts(1), -1, false},
        {PrefKeys::HintLastResult(1), 2, false},
        Scrambled(PrefKeys::Item(30), 2, true),
        {PrefsStore::Scramble(PrefKeys::Item(30)), PrefsStore::Scramble("two"), false},
        {PrefsStore::Scramble(PrefKeys::BossKills(8, 3)), PrefsStore::Scramble("1.5"), false},
        {PrefKeys::difficulty, 3, true},
        {PrefKeys::difficulty, 4, false},
        {PrefKeys::language, 1, true},
        {PrefKeys::language, 14, true},
        {PrefKeys::language, 0, false},
        {PrefKeys::language, 99, false},
        {PrefKeys::musicVolume, 0.158f, true},
        {PrefKeys::musicVolume, -3.0f, false},
        {PrefKeys::effectsVolume, 1.0f, true},
        {PrefKeys::effectsVolume, std::numeric_limits<float>::quiet_NaN(), false},
        {PrefKeys::effectsVolume, 1, false},
        // A key that the game gives no range keeps whatever it holds.
        {PrefKeys::lastSharedImage, "any text", true},
    };
    for (const StoredValue& stored : cases) {
        // The value may hold any of several types, so std::visit prints whichever one it holds.
        // For scrambled rows the failure text shows the key and value in their scrambled form.
        EXPECT_EQ(SavedValueCheck::IsUsable(stored.key, stored.value), stored.isUsable)
            << stored.key << " = "
            << std::visit([](const auto& held) { return Text::Format("{}", held); }, stored.value);
    }
}

// These were once taken as they stood, so that a damaged one was never restored from the backup and logged an error at
// every read.
TEST(SavedValueCheckTest, FlagsAndSecondsThatTheStartReadsMustBeNumbersItWrites) {
    // The flags accept only the texts "0" and "1". The pending achievements are tried at two
    // numbers, 1 and 33, because their keys are built from a number.
    const std::string flags[] = {PrefKeys::adsEnabled,
                                 PrefKeys::cardReminderSent,
                                 PrefKeys::signInRewardGranted,
                                 PrefKeys::connectRewardGranted,
                                 PrefKeys::reminderOfferOn,
                                 PrefKeys::Milestone("prologueStarted"),
                                 PrefKeys::Milestone("energyRanOut"),
                                 PrefKeys::AchievementPending(1),
                                 PrefKeys::AchievementPending(33)};
    // These may be negative or have a fraction, so the only demand is that the text reads as a
    // finite number.
    List<std::string> seconds = {PrefKeys::rewardElapsed,   PrefKeys::playTime,        PrefKeys::energyElapsed,
                                 PrefKeys::energyInterval,  PrefKeys::cardChanceBonus, PrefKeys::cardLuckBonus,
                                 PrefKeys::itemChanceBonus, PrefKeys::itemLuckBonus};
    // The time left of an item has a key derived from the item's own key, so both builders are
    // applied in turn for items 25 to 30.
    for (int item = 25; item <= 30; ++item) seconds.push_back(PrefKeys::ItemTimeLeft(PrefKeys::Item(item)));

    // Scrambles both sides, so that the lists below can be written in plain text.
    const auto isUsable = [](const std::string& key, const char* text) {
        return SavedValueCheck::IsUsable(PrefsStore::Scramble(key), PrefsStore::Scramble(text));
    };
    for (const std::string& key : flags) {
        for (const char* text : {"0", "1"}) EXPECT_TRUE(isUsable(key, text)) << key << " = " << text;
        // "2" and "0.5" are good numbers but no flags. The empty text is refused too and does not
        // count as 0.
        for (const char* text : {"yes", "nan", "2", "-1", "0.5", ""})
            EXPECT_FALSE(isUsable(key, text)) << key << " = " << text;
    }
    for (const std::string& key : seconds) {
        // "3E+38" still fits in a float, whose largest value is about 3.4E+38. That is why "1e39"
        // stands among the refused texts below, beside the infinities.
        for (const char* text : {"0", "-1", "12.5", "-3.1536E+07", "3E+38"})
            EXPECT_TRUE(isUsable(key, text)) << key << " = " << text;
        for (const char* text : {"soon", "nan", "inf", "-inf", "1e39", ""})
            EXPECT_FALSE(isUsable(key, text)) << key << " = " << text;
    }
    // The key is scrambled here but the value is not, so the value is refused before its number
    // can matter.
    EXPECT_FALSE(SavedValueCheck::IsUsable(PrefsStore::Scramble(PrefKeys::adsEnabled), "zz")) << "not scrambled";
}

// A scrambled key comes back plain, and a plain key comes back unchanged.
TEST(SavedValueCheckTest, AScrambledKeyIsNamedAsTheGameKnowsIt) {
    EXPECT_EQ(SavedValueCheck::GetKeyName(PrefsStore::Scramble(PrefKeys::cardLuckBonus)), PrefKeys::cardLuckBonus);
    EXPECT_EQ(SavedValueCheck::GetKeyName(PrefKeys::musicVolume), PrefKeys::musicVolume);
    // A key that looks scrambled but cannot be turned back is returned as it stands, so a message
    // always has some name to show.
    EXPECT_EQ(SavedValueCheck::GetKeyName("12-34-5"), "12-34-5") << "hexadecimal, but no scrambled text";
}

namespace {

using SavedValueWarningTest = GameTest;

}  // namespace

// Runs the whole path from damaged file to warning, on the GameTest fixture for its scratch folder
// and its record of warnings.
TEST_F(SavedValueWarningTest, AValueThatIsNoNumberComesFromTheBackupWithAWarningThatNamesItsKey) {
    namespace fs = std::filesystem;
    const fs::path folder = scratchFolder / "profile";
    fs::create_directories(folder);
    // The files hold the scrambled key, while the read further down uses the plain one.
    const std::string key = PrefsStore::Scramble(PrefKeys::cardLuckBonus);
    // Both files hold the same key, and only the main one is damaged. The value 0.25 can therefore
    // come from nowhere but the backup.
    PrefDatabase::WriteWhole(folder / "save.db", {.values = {{key, PrefsStore::Scramble("nan")}}});
    PrefDatabase::WriteWhole(folder / "backup.db", {.values = {{key, PrefsStore::Scramble("0.25")}}});

    // The check is installed before the profile opens, so that it is in place when the stored
    // values are loaded.
    SavedValueCheck::Install();
    ASSERT_EQ(Profile::Open(folder).error, "");
    EXPECT_EQ(PrefsStore::GetScrambledFloat(PrefKeys::cardLuckBonus), 0.25f);
    Profile::Close();
    // Taken after the read and the close, so the single warning covers all three steps: loading,
    // reading and closing add no second one.
    const List<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.Count(), 1);
    // The warning must give the plain name for a reader and the stored name for finding the entry
    // in the file.
    EXPECT_THAT(warnings[0],
                testing::HasSubstr(Text::Format("\"{}\" (stored as \"{}\")", PrefKeys::cardLuckBonus, key)));
    EXPECT_THAT(warnings[0], testing::HasSubstr("its backup is used"));
}
