#pragma once

#include "foundation/localization/language.h"
#include "platform/scripting.h"

class Font;
class Material;
class Texture;

/// A key, a note for translators, and a text for each language.
struct TextRow {
    static int ColumnOf(Language language) { return static_cast<int>(language) + 1; }
    /// The rows of a tab-separated table. Blank lines and those that begin with # are skipped, and \n breaks a line.
    static List<TextRow> ParseTable(std::string_view table);

    const std::string& GetKey() const { return cells[0]; }
    /// Whether the row reaches the language's cell. An empty cell is there, and is an empty text.
    bool HasText(Language language) const {
        return language >= Language::English && cells.HasIndex(ColumnOf(language));
    }

    List<std::string> cells;
};

/// What stands in for the two reference fonts in one language.
struct LanguageFontRow {
    void Describe(Schema& schema);

    Language language = Language::None;
    Shared<Font> firstFont;
    Shared<Material> firstMaterial;
    Shared<Font> secondFont;
    Shared<Material> secondMaterial;
    /// 0 leaves the size to the text.
    int fontSize = 0;
    float characterSizeFactor = 1;
    float sizeLimitFactor = 1;
    float lineSpacing = 1;
};

struct AssetCell {
    void Describe(Schema& schema);
    void Unload();

    Shared<Texture> asset;
    std::string path;
};

/// A picture for each language. Cell 0 belongs to none.
struct AssetRow {
    void Describe(Schema& schema);

    /// Null beyond the row.
    const AssetCell* GetCell(int index) const { return cells.HasIndex(index) ? &cells[index] : nullptr; }
    // Both ignore an index beyond the row.
    void SetCell(int index, AssetCell cell);
    void RemoveCell(int index);
    void UnloadAll();

    std::string key;
    List<AssetCell> cells;
};
