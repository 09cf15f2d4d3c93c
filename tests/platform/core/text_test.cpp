/*
 * Checks the text helpers: formatting, excerpts for the log, number parsing, splitting,
 * character-wise access and line wrapping. Texts are UTF-8, and the cases sit where counting bytes
 * instead of characters, or trusting malformed input, would give another result. Parsing reports
 * failure through an empty result, while a bad format pattern is logged and returned as it stands.
 */
#include "platform/core/excerpt.h"
#include "platform/core/text_wrap.h"
#include "support/game_test.h"

using testing::ElementsAre;
using TextTest = GameTest;

TEST_F(TextTest, FillsPlaceholders) {
    EXPECT_EQ(Text::Format("{1} of {0}, {1}", "ten", 3), "3 of ten, 3");
    EXPECT_EQ(Text::Format("{:02}:{:02} {}", 4, 59, '!'), "04:59 !");
    EXPECT_EQ(Text::Format("{0} {0:.2f}", 1.0f / 3), "0.3333333 0.33");
    // The doubled braces print one brace each: 1 + 256 + 1, then a blank and the two letters make
    // 261.
    EXPECT_EQ(Text::Format("{{{:>256}}} {:.256}", 1, "xy").size(), 256 + 5);
    // The width counts digits only, without the sign.
    EXPECT_EQ(Text::ZeroPadded(-7, 3), "-007");
    EXPECT_EQ(Text::ZeroPadded(1234, 2), "1234");
}

TEST_F(TextTest, MalformedPatternIsLoggedAndComesBackUnfilled) {
    // Widths and precisions may go up to 256, so 257 is refused like the huge ones; nested fields
    // are refused too.
    for (const char* pattern : {"{1}", "open {", "{name}", "{:s}", "{0:>1500000000}", "{:.99999999999999999999f}",
                                "{:0>257}", "{0:{0}}", "{:.{}}"}) {
        EXPECT_EQ(Text::Format(pattern, 5), pattern);
        EXPECT_EQ(TakeErrors().Count(), 1) << pattern;
    }
}

TEST_F(TextTest, AnExcerptKeepsWholeCharactersAndGivesTheSize) {
    EXPECT_EQ(Text::Excerpt("short"), "short");
    // The two bytes of `é` straddle the limit, so the whole character is left out. The size given
    // is that of the full text: 79 + 2 + 1000 = 1081.
    const std::string start(Text::excerptBytes - 1, 'a');
    EXPECT_EQ(Text::Excerpt(start + "é" + std::string(1000, 'b')), start + "... (1081 bytes)");
}

// What a server or a file wrote reaches the terminal through the log, where an escape sequence would be obeyed.
TEST_F(TextTest, TextFromOutsideIsLoggedWithItsControlsAndStrayBytesEscaped) {
    using namespace std::string_literals;
    const std::pair<std::string, const char*> cases[] = {
        {"plain ünïcode 日本", "plain ünïcode 日本"},
        {"a\0b"s, "a\\x00b"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"line\r\nnext\tcell\x7F", "line\\r\\nnext\\tcell\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},
        {"cut \xE6\x97", "cut \\xE6\\x97"},
        {"long \xC0\xAF", "long \\xC0\\xAF"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Text::Escaped(text), escaped);
        EXPECT_EQ(Text::Excerpt(text), escaped);
    }
    // These are all continuation bytes, so a cut that stepped back to the start of a character
    // would find none and drop everything.
    const std::string stray(Text::excerptBytes + 10, '\x80');
    EXPECT_EQ(Text::Excerpt(stray).substr(0, 8), "\\x80\\x80") << "bytes that are no UTF-8 are not cut away";
}

TEST_F(TextTest, FloatsHaveSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {100, "100"}, {-0.0f, "0"}, {-1234.5678f, "-1234.568"}, {9999999, "9999999"}, {1e10f, "1E+10"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Text::FromFloat(number), text);
}

TEST_F(TextTest, ParsesWholeNumbersOnly) {
    EXPECT_EQ(Text::ParseInt(" +12\t"), 12);
    EXPECT_EQ(Text::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Text::ParseLong("2147483648"), 2147483648);
    // The last text is one more than the largest int.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x10", "12a", "2147483648"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
}

TEST_F(TextTest, ParsesFiniteFractionsOnly) {
    EXPECT_EQ(Text::ParseFloat(" -1.5 "), -1.5f);
    EXPECT_EQ(Text::ParseFloat("1E+10"), 1e10f);
    for (const char* text : {"", "1,5", "1e99", "nan", "inf"}) EXPECT_FALSE(Text::ParseFloat(text)) << text;
}

TEST_F(TextTest, SplitKeepsEmptyPieces) {
    // Two separators in a row enclose an empty piece, and so does one at the start.
    EXPECT_THAT(Text::Split("::a::::b", "::"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Text::Split("", ","), ElementsAre(""));
    EXPECT_EQ(Text::Replace("-a-", "-", "--"), "--a--");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST_F(TextTest, CountsCutsAndConvertsByCharacter) {
    // The characters take 1, 2, 3 and 4 bytes, and the last needs a surrogate pair in UTF-16.
    const std::string text = "aЖ空🚀";
    EXPECT_EQ(Text::Length(text), 4);
    EXPECT_EQ(Text::Substring(text, 1, 2), "Ж空");
    EXPECT_EQ(Text::Substring(text, 3, 9), "🚀");
    EXPECT_EQ(Text::Substring(text, 9), "");
    EXPECT_EQ(Text::ToUtf16(text), u"aЖ空🚀");
    EXPECT_EQ(Text::FromUtf16(u"aЖ空🚀"), text);
    EXPECT_EQ(Text::ToUpper("é ж ω ệ 空"), "É Ж Ω Ệ 空");
    EXPECT_EQ(Text::ToLower("É Ж I"), "é ж i");
}

TEST_F(TextTest, WrapsLinesAtBlanksOrWhereTheyAreFull) {
    // A break uses up one blank, so the second of two starts the next line. Wide characters such
    // as `空` fill two columns, which is why four columns hold two of them.
    const struct {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        {"short enough", 12, "short enough"},     {"one two three", 8, "one two\nthree"},
        {"one two  three", 7, "one two\n three"}, {"kept\nbreaks stay", 6, "kept\nbreaks\nstay"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},      {"Ж Ж Ж", 3, "Ж Ж\nЖ"},
        {"空空空空空", 4, "空空\n空空\n空"},      {"", 5, ""},
    };
    for (const auto& each : cases) EXPECT_EQ(Text::WrapLines(each.text, each.columns), each.wrapped) << each.text;
}

TEST_F(TextTest, InvalidEncodingsReadAsTheReplacementCharacter) {
    // A stray tail, a cut character, an overlong form, a surrogate, and a code beyond the last.
    for (const std::string bytes : {"\x80", "\xE7\xA9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // However many bytes the bad sequence has, it reads as one replacement character, and the
        // `z` after it is not swallowed.
        EXPECT_EQ(Text::ToCharacters(bytes + "z"), U"\uFFFDz");
    }
    // The surrogates stand in the wrong order, so they form no pair and each is replaced by
    // itself.
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xDC00, 0xD800, u'z'}), "\uFFFD\uFFFDz");
}
