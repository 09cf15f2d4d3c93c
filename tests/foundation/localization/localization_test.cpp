/*
 * Checks the game's text tables for completeness and the Localization service for how it picks a
 * language, looks up texts and adapts fonts, labels and pictures. TextTablesTest reads the real
 * tables and gathers every gap before failing. LocalizationTest adds a small table of its own,
 * wakes the service and switches languages. A switch reaches the labels and pictures in the scene,
 * and lookups that find no text return an empty string and log an error.
 */
#include "foundation/localization/localization.h"

#include "foundation/localization/text_fit.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/assets/resources.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/services/system_info.h"
#include "platform/text/font.h"
#include "platform/text/text_mesh.h"
#include "support/game_test.h"

using namespace testing;

namespace {

class LocalizationTest : public GameTest {
protected:
    // The table must exist before Wake, because the service reads the text files as it starts.
    LocalizationTest() {
        // The cells are the key, a note and then one text per language, English first. The table
        // covers the awkward cases: a comment, an empty line, both kinds of line end, an empty
        // Italian cell, and a row that stops after English and holds an escaped line break.
        WriteAsset("texts/test.tsv",
                   "# A comment\r\n\n"
                   "test.go\tA button\tGo\tEn avant, tout le monde, et que ça "
                   "saute\t\tLos\tVamos\tVai\tIdź\tВперёд\t行け\t走\t"
                   "가자\tĐi\tAyo\tGit\r\n"
                   "test.lines\t\tOne\\nTwo\n");
    }

    Localization& Wake() { return Spawn<Localization>("prefab: managers/localization"); }
    // The component's name is a parameter so that the same label can be tried with LocalizedText,
    // FixedFontText or TextFit. Each gets a box of 20 by 10 and a largest character size of 3.
    TextMesh& SpawnLabel(const std::string& font, const std::string& component = "LocalizedText") {
        return Spawn<TextMesh>("components: {TextMesh: {font: " + font + "}, " + component +
                               ": {key: test.go, fitBox: [20, 10], sizeLimit: 3}}");
    }
};

/// The game's own tables, without the test's.
class TextTablesTest : public GameTest {
protected:
    struct Table {
        std::string name;
        List<TextRow> rows;
    };

    static List<Table> LoadTables() {
        List<Table> tables;
        // The listed names come without their extension, so it is added again for loading.
        for (const std::string& name : Resources::ListFiles("texts", ".tsv")) {
            const Shared<TextAsset> table = Resources::Load<TextAsset>("texts/" + name + ".tsv");
            tables.push_back({name, TextRow::ParseTable(table->GetText())});
        }
        return tables;
    }

    // Collects each part from an opening to a closing brace and sorts the characters of the
    // result. A translation may therefore change the order: "{0} of {1}" and "{1}: {0}" both give
    // "01{{}}".
    static std::string PlaceholdersOf(const std::string& text) {
        std::string found;
        for (std::size_t start = text.find('{'); start != std::string::npos; start = text.find('{', start + 1)) {
            found += text.substr(start, text.find('}', start) - start + 1);
        }
        std::ranges::sort(found);
        return found;
    }
};

TEST_F(TextTablesTest, EveryRowHasATextForEachLanguageWithTheEnglishPlaceholders) {
    const List<Table> tables = LoadTables();
    // Without this check a folder that was not found would pass, as there would be no rows to
    // complain about.
    ASSERT_GT(tables.Count(), 10);
    // Faults are gathered rather than asserted one by one, so a single run names every gap in the
    // tables.
    List<std::string> faults;
    for (const auto& [name, rows] : tables) {
        for (const TextRow& row : rows) {
            // Turkish is the last language, so its column plus one is the length of a full row.
            if (row.cells.Count() > TextRow::ColumnOf(Language::Turkish) + 1)
                faults.push_back(name + ": " + row.GetKey() + " has cells beyond the last language");
            for (int index = 1; index <= languageCount; ++index) {
                const auto language = static_cast<Language>(index);
                const std::string where = Text::Format("{}: {}: {}", name, row.GetKey(), NameOfEnum(language));
                // HasText comes first because a short row has no such cell to index. An empty cell
                // counts as missing here, although a lookup accepts it as a text.
                if (!row.HasText(language) || row.cells[TextRow::ColumnOf(language)].empty()) {
                    faults.push_back(where + " is missing");
                } else if (PlaceholdersOf(row.cells[TextRow::ColumnOf(language)]) !=
                           PlaceholdersOf(row.cells[TextRow::ColumnOf(Language::English)])) {
                    faults.push_back(where + " has other placeholders than English");
                }
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(TextTablesTest, EveryLanguageFindsAGlyphForEachOfItsCharacters) {
    const Localization& localization = Spawn<Localization>("prefab: managers/localization");
    // The language screen shows every language's own name in the chosen language's fonts.
    const std::string names = Text::Join(localization.GetTextRows().at(0).cells, "");
    for (int index = 1; index <= languageCount; ++index) {
        const auto language = static_cast<Language>(index);
        const LanguageFontRow* row = localization.FindFontRow(language);
        // A language without a font row of its own uses the two reference fonts.
        const Shared<Font> fonts[] = {row ? row->firstFont : localization.GetFirstReferenceFont(),
                                      row ? row->secondFont : localization.GetSecondReferenceFont()};
        std::u32string missing;
        for (const char32_t character : Text::ToCharacters(names + localization.ConcatLanguageTexts(language))) {
            // A line break needs no glyph, and a character already noted is not listed twice.
            if (character == U'\n' || missing.find(character) != std::u32string::npos) continue;
            // Both fonts must have the character; finding it in one of them is not enough.
            if (!std::ranges::all_of(fonts, [=](const Shared<Font>& font) { return font->HasCharacter(character); })) {
                missing += character;
            }
        }
        // Comparing with an empty text makes a failure print the missing characters themselves.
        EXPECT_EQ(Text::FromCharacters(missing), "") << NameOfEnum(language);
    }
}

TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageUntilOneIsSaved) {
    // A saved 0 means no choice yet, so the device decides, and Simplified Chinese leads to
    // English. A saved 9 beats the French device, while 99 is no language and is ignored.
    const std::tuple<SystemLanguage, int, Language> cases[] = {
        {SystemLanguage::Portuguese, 0, Language::Portuguese},
        {SystemLanguage::ChineseSimplified, 0, Language::English},
        {SystemLanguage::French, 9, Language::Japanese},
        {SystemLanguage::French, 99, Language::French}};
    for (const auto& [device, saved, expected] : cases) {
        SystemInfo::Edit().locale.language = device;
        PrefsStore::SetInt(PrefKeys::language, saved);
        Localization& localization = Wake();
        EXPECT_EQ(Localization::GetLanguage(), expected);
        // The result is written back, so a later start finds a valid number.
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::language), static_cast<int>(expected));
        // The service is destroyed at once so that the next case starts a new one, which reads the
        // preferences again.
        DestroyImmediate(localization.GetGameObject());
    }
    // Stepping wraps around at both ends of the list.
    EXPECT_EQ(StepLanguage(Language::English, -1), Language::Turkish);
    EXPECT_EQ(StepLanguage(Language::Turkish, 1), Language::English);
}

TEST_F(LocalizationTest, AShortRowLeavesOnlyTheLanguagesItLacksEmpty) {
    // This second table repeats test.go, which is reported on waking, and adds a row that has a
    // key and nothing else.
    WriteAsset("texts/test_again.tsv", "test.go\t\tTwice\ntest.bare");
    Wake();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.go")));
    const EventCounter changes(Localization::OnTextChanged);
    Localization::SetLanguage(Language::German);
    // Choosing the current language again raises no event, so the count stays at 1.
    Localization::SetLanguage(Language::German);
    EXPECT_EQ(changes.Count(), 1);

    // German still has the first table's text; the repeated row has not replaced it.
    EXPECT_EQ(Localization::Get("test.go"), "Los");
    EXPECT_EQ(Localization::GetTextForLanguage(Language::English, "test.lines"), "One\nTwo");
    EXPECT_EQ(Localization::GetTextForLanguage(Language::Italian, "test.go"), "") << "an empty cell is a text";
    EXPECT_EQ(Localization::GetTextForLanguage(Language::Turkish, Localization::languageNameKey), "Türkçe");
    // None of the lookups so far is an error, not even the empty Italian cell. Taking the errors
    // also clears them, so each later check sees only new ones.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // This row ends before German. The lookup gives an empty text, and the error names both the
    // language and the key.
    EXPECT_EQ(Localization::Get("test.lines"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("German"), HasSubstr("test.lines"))));
    EXPECT_EQ(Localization::GetTextForLanguage(Language::French, "test.lines"), "");
    EXPECT_EQ(Localization::Get("test.none"), "");
    EXPECT_EQ(Localization::Get("test.bare"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("French"), HasSubstr("test.lines")), HasSubstr("test.none"),
                                          HasSubstr("test.bare")));
    // A bare key exists although no language has a text for it, so HasKey alone does not promise a
    // text.
    EXPECT_TRUE(Localization::HasKey("test.bare"));
    EXPECT_FALSE(Localization::HasKey("test.none"));
}

TEST_F(LocalizationTest, EditedTablesAreLookedUp) {
    Localization& localization = Wake();
    localization.SetTextRows(TextRow::ParseTable("header\t\tEnglish\tFrench\na\t\tx\nb\t\ty"));
    // Row b ends at English, so setting its French text has to lengthen the row.
    localization.SetTextByKey(Language::French, "b", "été");
    EXPECT_EQ(Localization::GetTextForLanguage(Language::French, "b"), "été");
    // Each character appears once, so "été" gives two. The first row adds nothing: the letters of
    // its cell "French" are not in the set.
    EXPECT_EQ(localization.GetCharacterSet(Language::French), U"ét");
}

TEST_F(LocalizationTest, ALabelFillsItsBoxUpToItsLimit) {
    // The label is spawned before the service and still gets its text when the service wakes.
    const TextMesh& label = SpawnLabel("body");
    Wake();
    EXPECT_EQ(label.GetText(), "Go");
    // "Go" would fit the box at a larger size, so the limit of 3 decides. The long French text is
    // shrunk until it is exactly 20 wide.
    EXPECT_EQ(label.characterSize, 3);
    Localization::SetLanguage(Language::French);
    EXPECT_NEAR(label.GetBounds().GetSize().x, 20, 0.01);

    // An inactive label misses the switch to German and must catch up when it is activated again.
    label.GetGameObject().SetActive(false);
    Localization::SetLanguage(Language::German);
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(label.GetText(), "Los");
    EXPECT_EQ(label.characterSize, 3);
}

TEST_F(LocalizationTest, FontsFollowTheLanguageThereAndBack) {
    Wake();
    const TextMesh& title = SpawnLabel("title");
    const TextMesh& other = SpawnLabel("body_korean");
    const TextMesh& fixed = SpawnLabel("title", "FixedFontText");
    Localization::SetLanguage(Language::Japanese);
    EXPECT_EQ(title.GetFont()->GetName(), "title_japanese");
    // The material has to change with the font, since the glyphs are drawn from the font's own
    // texture.
    EXPECT_EQ(title.GetSharedMaterial(), title.GetFont()->GetMaterial());
    // A label whose font is already a language's variant gets the built-in font in Japanese, and
    // the FixedFontText label keeps its own.
    EXPECT_EQ(other.GetFont(), Font::GetBuiltin());
    EXPECT_EQ(fixed.GetFont()->GetName(), "title");

    // Starting at French, a full round of steps ends on English, so the title must have its first
    // font back after passing through all the others.
    for (int step = 0; step < languageCount; ++step) Localization::SetLanguage(StepLanguage(Language::French, step));
    EXPECT_EQ(title.GetFont()->GetName(), "title");
}

TEST_F(LocalizationTest, APictureWithWordsFollowsTheLanguageAndEachLanguageHasOne) {
    const Localization& localization = Wake();
    for (const AssetRow& row : localization.GetAssetRows()) {
        // Cells are addressed by the language's number, which starts at 1.
        for (int language = 1; language <= languageCount; ++language) {
            const AssetCell* cell = row.GetCell(language);
            EXPECT_TRUE(cell && cell->asset) << row.key << " has no picture for language " << language;
        }
    }
    const Renderer& picture = Spawn<MeshRenderer>(
        "components: {MeshRenderer: {mesh: quad, material: {shader: sprite}}, LocalizedTexture: {key: map.isles}}");
    RunFrames();
    // The texture is read anew at each call, so the same check serves before and after the switch.
    const auto shown = [&] { return picture.GetSharedMaterial()->GetMainTexture(); };
    EXPECT_EQ(shown(), localization.GetAsset("map.isles"));
    Localization::SetLanguage(Language::Japanese);
    // This relies on map.isles being the first asset row.
    EXPECT_EQ(shown(), localization.GetAssetRows()[0].GetCell(static_cast<int>(Language::Japanese))->asset);
    // Guards against a table in which both languages share one picture, where the check above
    // would prove nothing.
    EXPECT_NE(shown(), localization.GetAssetRows()[0].GetCell(static_cast<int>(Language::English))->asset);
}

TEST_F(LocalizationTest, TextFitIgnoresALaterTurnOrScale) {
    Wake();
    Localization::SetLanguage(Language::French);
    TextMesh& label = SpawnLabel("body", "TextFit");
    const float upright = label.characterSize;
    // The fit must be measured in the label's own space. Taken from the world bounds, a label at a
    // tenth of its scale would seem to have room to spare and its characters would grow.
    label.GetTransform().SetLocalScale(Vector3::one * 0.1f);
    label.GetTransform().SetEulerAngles({0, 80, 45});
    label.GetComponent<TextFit>()->Refresh();
    EXPECT_FLOAT_EQ(label.characterSize, upright);
}

}  // namespace
