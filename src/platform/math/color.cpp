/*
 * Reads a hash sign and six or eight hex digits as a colour, and gives nothing for other text.
 */
#include "platform/math/color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bytes = 0;
    const char* const end = text.data() + text.size();
    // A bad digit stops the parse before the end.
    if (std::from_chars(text.data() + 1, end, bytes, 16).ptr != end) return std::nullopt;
    // Adds an opaque alpha: 336699 becomes 336699FF.
    if (!hasAlpha) bytes = bytes << 8 | 0xFF;

    const auto channel = [&](int shift) { return static_cast<float>(bytes >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}
