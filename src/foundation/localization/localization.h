#pragma once

#include "foundation/localization/localization_rows.h"
#include "foundation/singleton_behaviour.h"

/// Turns keys into the texts of the player's language. The texts are the tables in assets/texts/; see docs/texts.md.
class Localization : public SingletonBehaviour<Localization> {
public:
    static constexpr int executionOrder = -170;
    /// The key of the header row, whose text is each language's name for itself.
    static constexpr const char* languageNameKey = "language";

    /// The language has changed.
    static inline Event<Language> OnTextChanged;
    static inline Event<> OnLoaded;

    /// An unknown key, or a row too short to hold the language's text, is logged and gives the empty text.
    static std::string Get(std::string_view key) { return GetTextForLanguage(GetLanguage(), key); }
    static std::string GetString(std::string_view key) { return Get(key); }
    static std::string GetTextForLanguage(Language language, std::string_view key);
    /// Whether a table has a row for the key, whatever its languages.
    static bool HasKey(std::string_view key);
    static Language GetLanguage() { return GetInstance().language; }
    static void SetLanguage(Language language);

    void Describe(Schema& schema) override;

    const Shared<Font>& GetFirstReferenceFont() const { return firstReferenceFont; }
    const Shared<Font>& GetSecondReferenceFont() const { return secondReferenceFont; }
    /// Throws std::out_of_range when the language has no row.
    const LanguageFontRow& GetFontRow(Language rowLanguage) const;
    const LanguageFontRow* FindFontRow(Language rowLanguage) const;
    /// Null when the current language has none. Throws std::out_of_range for an unknown key.
    Shared<Texture> GetAsset(std::string_view key) const;

    // For tools that edit the tables. What is not found reads as the empty text, and an empty table is not taken.
    const List<TextRow>& GetTextRows() const { return textRows; }
    void SetTextRows(List<TextRow> rows);
    const List<AssetRow>& GetAssetRows() const { return assetRows; }
    /// Takes the keys and paths without the assets.
    void SetAssetRows(List<AssetRow> rows);
    std::string FindText(std::string_view key, int resultColumn, int keyColumn) const;
    std::string FindTextByKey(Language column, std::string_view key) const;
    void SetTextByKey(Language column, std::string_view key, std::string text);
    /// All of a language's texts, without the header's.
    std::string ConcatLanguageTexts(Language column) const;
    /// Each character of those once, in order of first use.
    std::u32string GetCharacterSet(Language column) const;

protected:
    void Awake() override;

private:
    const TextRow* FindRow(std::string_view key) const;

    Shared<Font> firstReferenceFont;
    Shared<Font> secondReferenceFont;
    List<LanguageFontRow> fontRows;
    List<AssetRow> assetRows;

    Language language = Language::English;
    List<TextRow> textRows;
    std::map<std::string, int, std::less<>> rowIndices;
};
