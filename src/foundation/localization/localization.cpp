/*
 * Loads the text tables, settles the player's language and answers lookups by key. Awake reads the
 * saved language, fills the rows and their index, and then raises OnLoaded; SetLanguage later
 * changes the language and raises OnTextChanged. Text lookups go through FindRow and the index,
 * while fonts and assets are found by searching their lists. A missing text is logged and reads as
 * empty, but a missing font row or asset key throws in GetFontRow and GetAsset.
 */
#include "foundation/localization/localization.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/assets/resources.h"
#include "platform/services/application.h"
#include "platform/text/font.h"

VELTRANE_COMPONENT(Localization);

namespace {

// A system language without a case here falls back to English.
Language GetDeviceLanguage() {
    switch (Application::GetSystemLanguage()) {
        case SystemLanguage::French: return Language::French;
        case SystemLanguage::Italian: return Language::Italian;
        case SystemLanguage::German: return Language::German;
        case SystemLanguage::Spanish: return Language::Spanish;
        case SystemLanguage::Portuguese: return Language::Portuguese;
        case SystemLanguage::Polish: return Language::Polish;
        case SystemLanguage::Russian: return Language::Russian;
        case SystemLanguage::Japanese: return Language::Japanese;
        case SystemLanguage::Chinese: return Language::Chinese;
        case SystemLanguage::Korean: return Language::Korean;
        case SystemLanguage::Vietnamese: return Language::Vietnamese;
        case SystemLanguage::Indonesian: return Language::Indonesian;
        case SystemLanguage::Turkish: return Language::Turkish;
        default: return Language::English;
    }
}

/// Where a table of texts is empty or garbage, to follow its file's name: ":12: what is wrong"; empty when it is sound.
/// A short row, or a table whose end is cut, reads as rows that lack some texts: each is logged as it is asked for.
std::string FindTableFault(std::string_view table) {
    if (table.empty()) return ": the table holds nothing";
    int number = 0;
    for (const std::string& line : Text::Split(table, "\n")) {
        ++number;
        // U+FFFD is the Unicode replacement character, the mark of bytes that could not be
        // decoded. Lines count from 1, so one in the third line gives ":3: not readable text".
        if (Text::ToCharacters(line).find(U'\uFFFD') != std::u32string::npos) {
            return Text::Format(":{}: not readable text", number);
        }
    }
    return "";
}

List<TextRow> LoadTextRows() {
    List<TextRow> rows;
    // This row must stay first: ConcatLanguageTexts leaves out index 0 as the header. Its cells
    // follow the Language order after the key and an empty note, so English is in column 2.
    rows.push_back(
        {{Localization::languageNameKey, "", "English", "Français", "Italiano", "Deutsch", "Español", "Português",
          "Polski", "Русский", "日本語", "中文", "한국어", "Tiếng Việt", "Indonesia", "Türkçe"}});
    for (const std::string& name : Resources::ListFiles("texts", ".tsv")) {
        const Shared<TextAsset> table = Resources::Load<TextAsset>("texts/" + name + ".tsv");
        if (!table) continue;
        // What can be read of a damaged table is kept: the texts that it lacks show as empty.
        if (const std::string fault = FindTableFault(table->GetText()); !fault.empty()) {
            const std::string error = table->GetOrigin() + fault;
            Debug::LogError("{}", error);
            Resources::OnDamaged.Raise(error);
        }
        for (TextRow& row : TextRow::ParseTable(table->GetText())) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

void Localization::Describe(Schema& schema) {
    schema.Field("firstReferenceFont", firstReferenceFont);
    schema.Field("secondReferenceFont", secondReferenceFont);
    schema.Field("fontRows", fontRows);
    schema.Field("assetRows", assetRows);
}

void Localization::Awake() {
    SingletonBehaviour::Awake();
    // A second instance stops here, without reading preferences, loading tables or raising
    // OnLoaded.
    if (!IsRegistered()) return;
    language = static_cast<Language>(PrefsStore::GetInt(PrefKeys::language));
    // Checked after the cast because the saved number can be anything. Only 1 to 14 are languages;
    // 0, for one, is None and is replaced by the device's language, which is then saved.
    if (language < Language::English || language > Language::Turkish) {
        language = GetDeviceLanguage();
        PrefsStore::SetInt(PrefKeys::language, static_cast<int>(language));
    }
    // The rows must be in place before OnLoaded, since its handlers look up texts straight away.
    SetTextRows(LoadTextRows());
    OnLoaded.Raise();
}

void Localization::SetLanguage(Language language) {
    // The exchange stores the new language and compares the old one, so choosing the current
    // language neither saves nor raises. Handlers of OnTextChanged already see the new language
    // through GetLanguage.
    if (std::exchange(GetInstance().language, language) == language) return;
    PrefsStore::SetInt(PrefKeys::language, static_cast<int>(language));
    OnTextChanged.Raise(language);
}

bool Localization::HasKey(std::string_view key) { return GetInstance().FindRow(key) != nullptr; }

std::string Localization::GetTextForLanguage(Language language, std::string_view key) {
    const TextRow* row = GetInstance().FindRow(key);
    // A row of 10 cells ends at column 9, Russian: asking it for Japanese, column 10, is logged.
    // An empty cell within the row is returned without a log.
    if (row && row->HasText(language)) return row->cells[TextRow::ColumnOf(language)];
    if (row) {
        Debug::LogError("There is no {} text for the key \"{}\"", NameOfEnum(language), key);
    } else {
        Debug::LogError("There is no text for the key \"{}\"", key);
    }
    return "";
}

// The pointer leads into textRows, so it must not be kept across SetTextRows. The index's
// transparent comparison lets a string_view be looked up without building a string.
const TextRow* Localization::FindRow(std::string_view key) const {
    const auto found = rowIndices.find(key);
    return found == rowIndices.end() ? nullptr : &textRows[found->second];
}

const LanguageFontRow* Localization::FindFontRow(Language rowLanguage) const {
    const auto found = std::ranges::find(fontRows, rowLanguage, &LanguageFontRow::language);
    return found == fontRows.end() ? nullptr : &*found;
}

const LanguageFontRow& Localization::GetFontRow(Language rowLanguage) const {
    if (const LanguageFontRow* row = FindFontRow(rowLanguage)) return *row;
    throw std::out_of_range(Text::Format("there is no font row for {}", NameOfEnum(rowLanguage)));
}

Shared<Texture> Localization::GetAsset(std::string_view key) const {
    const auto row = std::ranges::find(assetRows, key, &AssetRow::key);
    if (row == assetRows.end()) throw std::out_of_range(Text::Format("there is no asset for the key \"{}\"", key));
    // Asset cells are indexed by the language's number itself, so English is cell 1, whereas in a
    // text row it is column 2. A short row and a cell without an asset both give null.
    const AssetCell* cell = row->GetCell(static_cast<int>(language));
    return cell ? cell->asset : nullptr;
}
