#pragma once

#include <string>
#include <string_view>

namespace Text {

/// A text from outside the game, such as a server's reply, made safe to log: control characters, which a terminal may
/// obey, and bytes that are no UTF-8 are written as escapes, such as `\n`, `\x1B`, `\u009B` and `\xFF`.
std::string Escaped(std::string_view text);

/// The start of a text that may be long, such as a server's reply, for a message: at most `excerptBytes` of it,
/// escaped, and its size when it is cut.
inline constexpr std::size_t excerptBytes = 80;
std::string Excerpt(std::string_view text);

}  // namespace Text
