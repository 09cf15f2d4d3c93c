#pragma once

#include <filesystem>

/// Names for files that could not be read and are kept beside their place, for whoever wants to rescue them.
namespace DamagedFiles {

/// `NAME.damaged-N` with the lowest N that no earlier copy has, so that a second damage keeps the first copy.
std::filesystem::path FindFreeName(const std::filesystem::path& file);

}  // namespace DamagedFiles
