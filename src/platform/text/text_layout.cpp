/*
 * Walks the text once, taking colour tags off the front and placing each remaining printable
 * character at the pen, which is the running width of the current line. Open tags form a stack
 * whose top colours the next letter. All measures are in ems, so the caller applies its own font
 * size afterwards.
 */
#include "platform/text/text_layout.h"

namespace {

constexpr float spacesPerTab = 4;

std::optional<Color> ParseTagColor(const std::string& text) {
    static const std::map<std::string, Color> named{
        {"white", Color::white}, {"black", Color::black},     {"grey", Color::gray},       {"gray", Color::gray},
        {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},       {"yellow", Color::yellow},
        {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"orange", {1, 0.65f, 0, 1}}};
    const auto found = named.find(text);
    return found == named.end() ? Color::Parse(text) : found->second;
}

/// Takes a colour tag off the front of `rest`, if one is there.
bool ConsumeTag(std::u32string_view& rest, List<Color>& openColors) {
    constexpr std::u32string_view opening = U"<color=", closing = U"</color>";
    // A closing tag with nothing open falls through to the opening test, fails it and is laid out
    // as text.
    if (rest.starts_with(closing) && !openColors.empty()) {
        openColors.pop_back();
        rest.remove_prefix(closing.size());
        return true;
    }
    if (!rest.starts_with(opening)) return false;
    const std::size_t end = rest.find('>');
    if (end == rest.npos) return false;
    const auto color = ParseTagColor(Text::FromCharacters(rest.substr(opening.size(), end - opening.size())));
    // `rest` is still untouched here, so a refused tag is laid out character by character.
    if (!color) return false;
    openColors.push_back(*color);
    rest.remove_prefix(end + 1);
    return true;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, Font& font, bool hasTags) {
    TextLayout layout;
    if (text.empty()) return layout;

    const std::u32string characters = Text::ToCharacters(text);
    List<Color> openColors;
    layout.lineWidths.push_back(0);
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (hasTags && ConsumeTag(rest, openColors)) continue;
        const char32_t character = rest.front();
        rest.remove_prefix(1);

        // A reference into lineWidths, which the push_back for a new line may invalidate, so it is
        // fetched again for each character.
        float& pen = layout.lineWidths.back();
        if (character == '\n') {
            layout.lineWidths.push_back(0);
        } else if (character == '\t') {
            // A tab is as wide as four spaces wherever the pen stands; it does not align to
            // columns.
            pen += font.GetGlyph(' ').advance * spacesPerTab;
        } else if (character >= ' ') {
            // Control characters other than newline and tab reach no branch and take no room.
            const Glyph& glyph = font.GetGlyph(character);
            const auto color = openColors.empty() ? std::nullopt : std::optional(openColors.back());
            layout.letters.push_back({glyph, layout.lineWidths.Count() - 1, pen, color});
            pen += glyph.advance;
        }
    }
    layout.width = std::ranges::max(layout.lineWidths);
    return layout;
}

Vector2 TextLayout::GetSize(float lineSpacing) const {
    if (lineWidths.empty()) return Vector2::zero;
    // Spacing stretches the steps between lines and not the first line: three lines at 1.5 are 1.2
    // * (1 + 2 * 1.5) = 4.8 ems high.
    return {width, Font::lineHeight * (1 + (lineWidths.Count() - 1) * lineSpacing)};
}
