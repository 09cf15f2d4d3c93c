#pragma once

#include <string>
#include <string_view>

namespace Text {

/// The start of a text that may be long, such as a server's reply, for a message: at most `excerptBytes` of it, and
/// its size when it is cut.
inline constexpr std::size_t excerptBytes = 80;
std::string Excerpt(std::string_view text);

}  // namespace Text
