/*
 * Tests the text, file, date, angle and hash helpers, mostly through tables of input and expected
 * result. The fixture gives the file tests a scratch folder and the date test a clock that stands
 * where it is set. It also collects logged errors and warnings, which several tests count to tell
 * a quiet fallback from a reported one.
 */
#include "foundation/utilities/text_util.h"

#include "foundation/prefs_store.h"
#include "foundation/utilities/hash_util.h"
#include "foundation/utilities/math_util.h"
#include "platform/net/digest.h"
#include "platform/services/application.h"
#include "platform/text/font.h"
#include "support/game_test.h"

namespace {

using TextUtilTest = GameTest;

// Each position counts the separators already inserted. With {1, 5}, "1234567" first becomes
// "1,234567", and index 5 of that text is where the second comma goes. The format pads with zeros,
// and an empty format gives the bare number with no separators.
TEST_F(TextUtilTest, NumbersGetTheirSeparatorsWhereEachEarlierOneHasShiftedTheText) {
    const struct {
        std::int64_t value;
        std::string_view format;
        List<int> positions;
        std::string expected;
    } cases[] = {
        {1234567, "0000000", {1, 5}, "1,234,567"},
        {42, "0000000", {1, 5}, "0,000,042"},
        {1234567, "", {1, 5}, "1234567"},
        {7, "000", {}, "007"},
        {12500, "000000000", {3, 7}, "000,012,500"},
    };
    for (const auto& [value, format, positions, expected] : cases) {
        EXPECT_EQ(TextUtil::FormatNumber(value, format, ",", positions), expected) << format;
    }
    // "12" has two characters, so position 5 lies past its end and throws.
    EXPECT_THROW(TextUtil::FormatNumber(12, "00", ",", List<int>{5}), std::out_of_range);
}

// The content folder is removed only at the very start of the path, so "other/assets" keeps it.
// Only the last extension goes: "sky.low.png" becomes "sky.low".
TEST_F(TextUtilTest, ResourceNamesLoseTheContentFolderAndTheExtension) {
    EXPECT_EQ(TextUtil::ToResourceName("assets/prefabs/ship.yaml"), "prefabs/ship");
    EXPECT_EQ(TextUtil::ToResourceName("prefabs/ship"), "prefabs/ship");
    EXPECT_EQ(TextUtil::ToResourceName("assets/textures/sky.low.png"), "textures/sky.low");
    EXPECT_EQ(TextUtil::ToResourceName("other/assets/ship.yaml"), "other/assets/ship");
    EXPECT_EQ(TextUtil::ToResourceName(""), "");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(TextUtilTest, TextFilesAreReadInTheEncodingTheirMarkNames) {
    const std::filesystem::path file = scratchFolder / "text.txt";
    // The UTF-16 rows give their length of 6, because they contain zero bytes at which a plain
    // literal would end. Whatever the encoding, the result is UTF-8 without the mark.
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain \xC3\xA9", "plain \xC3\xA9"},
        {"\xEF\xBB\xBFmarked", "marked"},
        {std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {std::string("\xFE\xFF\0h\0\xE9", 6), "h\xC3\xA9"},
    };
    for (const auto& [bytes, expected] : cases) {
        TextUtil::WriteFileBytes(file, bytes);
        EXPECT_EQ(TextUtil::ReadText(file), expected);
    }
    // A missing file makes ReadText throw, while ReadFileBytes returns an empty string. The two
    // calls together log one error.
    EXPECT_THROW(TextUtil::ReadText(scratchFolder / "missing.txt"), std::runtime_error);
    EXPECT_EQ(TextUtil::ReadFileBytes(scratchFolder / "missing.txt"), "");
    ASSERT_EQ(TakeErrors().Count(), 1);
}

TEST_F(TextUtilTest, AFileThatCannotBeReplacedKeepsWhatItHeld) {
    const std::filesystem::path file = scratchFolder / "snapshot.txt";
    TextUtil::WriteAllText(file, "old\n");
    TextUtil::WriteAllText(file, "new\n");
    EXPECT_EQ(TextUtil::ReadText(file), "new\n");

    // The new text is first written beside the target under this name. A folder in its place makes
    // the write fail before the target is touched, so the old text survives.
    std::filesystem::create_directory(scratchFolder / "snapshot.txt.new");
    EXPECT_THROW(TextUtil::WriteAllText(file, "lost\n"), std::runtime_error);
    EXPECT_EQ(TextUtil::ReadText(file), "new\n");
}

// Names are taken relative to the profile's folder. An empty name or one that does not exist there
// deletes nothing.
TEST_F(TextUtilTest, SavedFilesAreDeletedFromTheProfileOnly) {
    const std::filesystem::path saved = Application::GetPersistentDataPath() / "snapshot.txt";
    TextUtil::WriteAllText(saved, "a\n");
    TextUtil::DeleteSavedFile("");
    TextUtil::DeleteSavedFile("other.txt");
    EXPECT_TRUE(std::filesystem::exists(saved));
    TextUtil::DeleteSavedFile("snapshot.txt");
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// Takes pointers so that a missing text differs from an empty one: two empty strings are equal,
// but null and empty are not.
TEST_F(TextUtilTest, BytesCompareOnlyWhenBothExist) {
    const std::string empty;
    const std::string other;
    const std::string full = "ab";
    const std::string different = "ac";
    EXPECT_TRUE(TextUtil::BytesEqual(&empty, &other));
    EXPECT_FALSE(TextUtil::BytesEqual(nullptr, &empty));
    EXPECT_FALSE(TextUtil::BytesEqual(&full, &different));
    EXPECT_EQ(TextUtil::ComputeDigest("abc"), Digest::Sha1("abc"));
    // The digest is the 20 raw bytes of SHA-1, not its 40 hexadecimal digits.
    EXPECT_EQ(TextUtil::ComputeDigest("abc").size(), 20u);
    // A byte that is not valid UTF-8 becomes the replacement character U+FFFD.
    EXPECT_EQ(TextUtil::BytesToText("a\xFF"), "a\xEF\xBF\xBD");
}

TEST_F(TextUtilTest, WordsAndGlyphsAreFound) {
    EXPECT_EQ(TextUtil::FirstWord("Big Boss"), "Big");
    EXPECT_EQ(TextUtil::FirstWord("Boss"), "Boss");
    // A leading space ends the first word at once, so the result is empty.
    EXPECT_EQ(TextUtil::FirstWord(" lead"), "");
    const Shared<Font> font = Font::GetBuiltin();
    // Asking for the glyph puts the character into the font's list. U+4E01 is never asked for, so
    // its search gives -1.
    font->GetGlyph(U'\u00e9');
    const int index = TextUtil::FindCharacterInfoIndex(U'\u00e9', *font);
    ASSERT_GE(index, 0);
    EXPECT_EQ(font->GetCharacters()[index], U'\u00e9');
    EXPECT_EQ(TextUtil::FindCharacterInfoIndex(U'\u4e01', *font), -1);
}

TEST_F(TextUtilTest, ADateThatCannotBeReadIsNowWithAWarning) {
    // The clock is set once and stands still, so a fallback to the present can be compared exactly
    // with DateTime::Now.
    clock->SetLocalTime(DateTime(2030, 6, 3, 12, 0, 0));
    TextUtil::SetPrefDate("date", DateTime(2030, 6, 3, 11, 0, 0));
    EXPECT_DOUBLE_EQ(TextUtil::GetTimeSincePrefDate("date"), 3600);
    EXPECT_EQ(TextUtil::GetPrefDate("missing"), DateTime::Now());
    PrefsStore::SetString("date", "yesterday");
    EXPECT_EQ(TextUtil::GetPrefDate("date"), DateTime::Now());
    // A date that cannot be read counts as the present, so the time since it is 0.
    EXPECT_DOUBLE_EQ(TextUtil::GetTimeSincePrefDate("date"), 0);
    EXPECT_EQ(TakeWarnings().Count(), 2);

    const DateTime earlier(2030, 1, 1);
    const DateTime later(2030, 1, 2, 6);
    // From midnight to 6 o'clock on the next day is 30 hours, given in seconds. The sign turns
    // when the arguments are swapped.
    EXPECT_DOUBLE_EQ(TextUtil::TimeBetween(earlier, later), 30 * 3600);
    EXPECT_DOUBLE_EQ(TextUtil::TimeBetween(later, earlier), -30 * 3600);
}

// The unclamped results may leave the range: 30 between 10 and 20 gives 2, and Remap carries that
// on to -2 in the range 0 to -1. The reversed form is one minus the usual share, so 12 gives 1 -
// 0.2 = 0.8.
TEST_F(TextUtilTest, SignedAnglesTurnRightAsPositive) {
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(Vector3::forward, Vector3::right), 90);
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(Vector3::forward, Vector3::left), -90);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerpUnclamped(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerpUnclamped(30, 10, 20), 2);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerpReversed(12, 10, 20), 0.8f);
    EXPECT_FLOAT_EQ(MathUtil::Remap(30, 10, 20, 0, -1), -2);
    // An empty range divides by zero, and the infinity is passed on to the caller.
    EXPECT_TRUE(std::isinf(MathUtil::InverseLerpUnclamped(1, 2, 2)));
}

TEST_F(TextUtilTest, TheSaltedDigestPutsTheSecretSettingFirst) {
    EXPECT_EQ(HashUtil::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    setenv("VELTRANE_HASH_SALT", "pepper", 1);
    // The salt goes directly before the text with nothing between them, so the same digest comes
    // from hashing the joined string.
    EXPECT_EQ(HashUtil::SaltedMd5Hex("abc"), HashUtil::Md5Hex("pepperabc"));
}

}  // namespace
