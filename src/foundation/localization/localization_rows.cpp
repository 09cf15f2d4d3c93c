/*
 * Turns table text into rows of cells, and manages the per-language cells of asset rows.
 * ParseTable cuts lines first and cells second; the Describe methods name the fields for the
 * schema.
 */
#include "foundation/localization/localization_rows.h"

#include "platform/assets/resources.h"
#include "platform/text/font.h"

List<TextRow> TextRow::ParseTable(std::string_view table) {
    List<TextRow> rows;
    // Carriage returns go first, or files with Windows line ends would keep one in each line's
    // last cell.
    for (const std::string& line : Text::Split(Text::Replace(table, "\r", ""), "\n")) {
        if (Text::Trim(line).empty() || line.starts_with('#')) continue;
        // Written \n marks become real breaks only after the table is cut into lines, so they
        // cannot split a row. A key, two tabs and "Play" give three cells: key, empty note,
        // English.
        rows.push_back({Text::Split(Text::Replace(line, "\\n", "\n"), "\t")});
    }
    return rows;
}

void LanguageFontRow::Describe(Schema& schema) {
    schema.Field("language", language);
    schema.Field("firstFont", firstFont);
    schema.Field("firstMaterial", firstMaterial);
    schema.Field("secondFont", secondFont);
    schema.Field("secondMaterial", secondMaterial);
    schema.Field("fontSize", fontSize);
    schema.Field("characterSizeFactor", characterSizeFactor);
    schema.Field("sizeLimitFactor", sizeLimitFactor);
    schema.Field("lineSpacing", lineSpacing);
}

void AssetCell::Describe(Schema& schema) {
    schema.Field("asset", asset);
    schema.Field("path", path);
}

void AssetCell::Unload() {
    // The cell gives up its reference as it unloads, so a second Unload does nothing.
    if (asset) Resources::UnloadAsset(std::exchange(asset, nullptr));
}

void AssetRow::Describe(Schema& schema) {
    schema.Field("key", key).Required();
    schema.Field("cells", cells);
}

void AssetRow::SetCell(int index, AssetCell cell) {
    if (cells.HasIndex(index)) cells[index] = std::move(cell);
}

void AssetRow::RemoveCell(int index) {
    if (cells.HasIndex(index)) cells.RemoveAt(index);
}

void AssetRow::UnloadAll() {
    for (AssetCell& cell : cells) cell.Unload();
}
