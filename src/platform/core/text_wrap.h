#pragma once

#include <string>
#include <string_view>

namespace Text {

/// Breaks each line at its last blank within `columns`, or where it reaches them when it has none there, as scripts
/// without blanks have. Wide characters, such as those of Chinese, take two columns.
std::string WrapLines(std::string_view text, int columns);

}  // namespace Text
