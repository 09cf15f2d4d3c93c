#pragma once

#include <string>

#include "bake/art_folder.h"

namespace bake {

/// Returns the baked bytes of a source, named relative to the art folder. Its subfolder says what it is.
/// Throws with the file and line of the first mistake.
std::string Bake(ArtFolder& art, const std::string& source);

}  // namespace bake
