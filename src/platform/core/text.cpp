/*
 * Splits, joins, trims and searches UTF-8 texts byte by byte; Replace is a Split at the old text
 * and a Join with the new.
 */
#include "platform/core/text.h"

List<std::string> Text::Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would match at 0 without ever shortening the text, so it skips the loop
    // and gives one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == text.npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Text::Join(const List<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (int i = 0; i < pieces.Count(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: replacing "a" by "aa" in "aba" gives "aabaa".
    return Join(Split(text, from), to);
}

std::string Text::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool Text::Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
