/*
 * Checks how saved preferences are scrambled, read back, moved between forms and deleted. Keys and
 * values go through the same scrambling, so a test reaches a raw entry by scrambling its key and
 * can plant an unreadable value there. Plain and scrambled entries share one store under different
 * keys, so one name can have both.
 */
#include "foundation/prefs_store.h"

#include <cstdlib>

#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using PrefsStoreTest = GameTest;
using Kind = ScrambledPrefs::ValueKind;

TEST_F(PrefsStoreTest, ScrambledFormStaysWhatExistingSavesHold) {
    EXPECT_EQ(PrefsStore::Scramble(""), "");
    EXPECT_EQ(PrefsStore::Scramble("A"), "37-37");
    // The text is scrambled as UTF-16, low byte first, against a repeating six-byte key. The
    // fourth character starts at byte 6, where the key begins again, so it gives 37-37 like the
    // first.
    EXPECT_EQ(PrefsStore::Scramble("AЖAA"), "37-37-35-55-24-32-37-37");
    EXPECT_EQ(PrefsStore::Unscramble("37 37"), "A");
    // A lone last byte is half a character and becomes the replacement character, while a bad hex
    // digit fails the whole text.
    EXPECT_EQ(PrefsStore::Unscramble("37-37-00"), "A\uFFFD");
    EXPECT_FALSE(PrefsStore::Unscramble("37-3G"));
}

TEST_F(PrefsStoreTest, ScrambleKeyIsASettingOfSixBytes) {
    setenv("VELTRANE_SCRAMBLE_KEY", "v7#Q", 1);
    EXPECT_THROW(PrefsStore::Scramble("A"), ContentError);
    setenv("VELTRANE_SCRAMBLE_KEY", "ABCDEF", 1);
    // The letter is the bytes 41 00, and the key starts with 41 42, which leaves 00 42.
    EXPECT_EQ(PrefsStore::Scramble("A"), "00-42");
    EXPECT_THROW(PrefsStore::XorWithKey({}, {}), std::invalid_argument);
}

TEST_F(PrefsStoreTest, ScrambledValuesReadBackAndShowNothingInTheStore) {
    PrefsStore::SetScrambledInt("stars", -120);
    PrefsStore::SetScrambledFloat("rate", 0.1f);
    PrefsStore::SetScrambledString("pilot", "é Ж 空 🚀");
    PrefsStore::SetScrambledString("blank", "");

    EXPECT_EQ(PrefsStore::GetScrambledInt("stars"), -120);
    EXPECT_EQ(PrefsStore::GetScrambledFloat("rate"), 0.1f);
    EXPECT_EQ(PrefsStore::GetScrambledString("pilot"), "é Ж 空 🚀");
    EXPECT_EQ(PrefsStore::GetScrambledString("blank", "fallback"), "");
    EXPECT_EQ(PrefsStore::GetScrambledInt("absent", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString(PrefsStore::Scramble("stars")), PrefsStore::Scramble("-120"));
    EXPECT_THAT(PlayerPrefs::GetKeys(), testing::Each(testing::MatchesRegex("[-0-9A-F]+")));
}

TEST_F(PrefsStoreTest, UnreadableEntryIsLoggedAndLeftAsItIs) {
    const std::string key = PrefsStore::Scramble("stars");
    // In turn: text that is no number, a number above the int limit of 2147483647, and text that
    // is not hex pairs.
    for (const std::string& stored : {PrefsStore::Scramble("many"), PrefsStore::Scramble("4000000000"), {"plain"}}) {
        PlayerPrefs::SetString(key, stored);
        EXPECT_EQ(PrefsStore::GetScrambledInt("stars", 7), 7);
        ScrambledPrefs::MoveToPlain("stars", Kind::Int);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stars"), HasSubstr("stars")));
        EXPECT_EQ(PlayerPrefs::GetString(key), stored);
    }
    // The last pass left an entry that is not hex pairs, so it fails as a string too.
    EXPECT_EQ(PrefsStore::GetScrambledString("stars", "fallback"), "fallback");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(PrefsStoreTest, PlainAndScrambledEntriesAreSeparateButDeletedTogether) {
    PrefsStore::SetInt("stars", 1);
    EXPECT_FALSE(PrefsStore::HasScrambledKey("stars"));
    EXPECT_TRUE(ScrambledPrefs::HasKeyOrPlain("stars", true));
    PrefsStore::SetScrambledInt("stars", 2);
    EXPECT_EQ(PrefsStore::GetInt("stars"), 1);
    PrefsStore::DeleteScrambledKey("stars");
    EXPECT_THAT(PlayerPrefs::GetKeys(), testing::IsEmpty());
}

TEST_F(PrefsStoreTest, EntriesMoveToTheScrambledFormAndBack) {
    const std::pair<const char*, Kind> entries[] = {{"f", Kind::Float}, {"i", Kind::Int}, {"s", Kind::String}};
    PrefsStore::SetFloat("f", 2.5f);
    PrefsStore::SetInt("i", 3);
    PrefsStore::SetString("s", "text");
    for (const auto& [key, kind] : entries) {
        ScrambledPrefs::MoveToScrambled(key, kind);
        EXPECT_FALSE(PrefsStore::HasKey(key));
        // Nothing plain is left by now, and this repeated move must keep the scrambled value.
        ScrambledPrefs::MoveToScrambled(key, kind);
        ScrambledPrefs::MoveToPlain(key, kind);
    }
    EXPECT_THAT(PlayerPrefs::GetKeys(), ElementsAre("f", "i", "s"));
    EXPECT_EQ(PrefsStore::GetFloat("f"), 2.5f);
    EXPECT_EQ(PrefsStore::GetInt("i"), 3);
    EXPECT_EQ(PrefsStore::GetString("s"), "text");
}
