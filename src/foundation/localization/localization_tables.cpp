/*
 * Holds the part of Localization that replaces, searches and edits whole tables. SetTextRows
 * stores the rows and rebuilds the key index that SetTextByKey relies on, while FindText scans the
 * rows and can match on any column.
 */
#include "foundation/localization/localization.h"

namespace {

// The view points into the row and lasts no longer than its cell.
std::string_view CellOf(const TextRow& row, int column) {
    return row.cells.HasIndex(column) ? std::string_view(row.cells[column]) : std::string_view();
}

}  // namespace

void Localization::SetTextRows(List<TextRow> rows) {
    if (rows.empty()) return;
    textRows = std::move(rows);
    rowIndices.clear();
    for (int index = 0; index < textRows.Count(); ++index) {
        const std::string& key = textRows[index].GetKey();
        // emplace keeps the first row of a repeated key. The later row stays in textRows, but
        // lookups through the index do not reach it.
        if (!rowIndices.emplace(key, index).second) Debug::LogError("The text key \"{}\" is defined twice", key);
    }
}

void Localization::SetAssetRows(List<AssetRow> rows) {
    if (rows.empty()) return;
    assetRows = std::move(rows);
    for (AssetRow& row : assetRows) {
        for (AssetCell& cell : row.cells) cell.asset = nullptr;
    }
}

// The first match wins. A keyColumn of 2 with a resultColumn of 0 finds the key of an English
// text.
std::string Localization::FindText(std::string_view key, int resultColumn, int keyColumn) const {
    for (const TextRow& row : textRows) {
        if (CellOf(row, keyColumn) == key) return std::string(CellOf(row, resultColumn));
    }
    return "";
}

std::string Localization::FindTextByKey(Language column, std::string_view key) const {
    return FindText(key, TextRow::ColumnOf(column), 0);
}

void Localization::SetTextByKey(Language column, std::string_view key, std::string text) {
    const auto found = rowIndices.find(key);
    if (found == rowIndices.end()) return;
    List<std::string>& cells = textRows[found->second].cells;
    // Grows a short row but never cuts a long one. Setting German, column 5, in a row of 3 cells
    // makes it 6 long; French and Italian then count as present but empty.
    cells.resize(std::max(cells.Count(), TextRow::ColumnOf(column) + 1));
    cells[TextRow::ColumnOf(column)] = std::move(text);
}

std::string Localization::ConcatLanguageTexts(Language column) const {
    std::string all;
    // Starts at 1 to pass over the header row that LoadTextRows puts first.
    for (int index = 1; index < textRows.Count(); ++index) all += CellOf(textRows[index], TextRow::ColumnOf(column));
    return all;
}

std::u32string Localization::GetCharacterSet(Language column) const {
    std::u32string distinct;
    for (const char32_t character : Text::ToCharacters(ConcatLanguageTexts(column))) {
        if (distinct.find(character) == std::u32string::npos) distinct += character;
    }
    return distinct;
}
