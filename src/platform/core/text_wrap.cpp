#include "platform/core/text_wrap.h"

#include "platform/core/text.h"

namespace {

/// From here on, near enough, characters are drawn twice as wide as Latin letters.
constexpr char32_t firstWide = 0x1100;

int CountColumns(std::u32string_view characters) {
    int columns = 0;
    for (const char32_t character : characters) columns += character >= firstWide ? 2 : 1;
    return columns;
}

/// Ends the last line of `lines` where it is full, at its last blank when it has one.
void BreakFullLine(std::u32string& lines) {
    const std::size_t lineStart = lines.rfind(U'\n') + 1;
    const std::size_t blank = lines.rfind(U' ');
    if (blank != lines.npos && blank > lineStart) {
        lines[blank] = U'\n';
    } else {
        lines += U'\n';
    }
}

}  // namespace

std::string Text::WrapLines(std::string_view text, int columns) {
    std::u32string lines;
    for (const char32_t character : ToCharacters(text)) {
        const std::u32string_view line = std::u32string_view(lines).substr(lines.rfind(U'\n') + 1);
        const bool isFull = !line.empty() && CountColumns(line) + CountColumns({&character, 1}) > columns;
        if (isFull && character == U' ') {
            lines += U'\n';
            continue;
        }
        if (isFull) BreakFullLine(lines);
        lines += character;
    }
    return FromCharacters(lines);
}
