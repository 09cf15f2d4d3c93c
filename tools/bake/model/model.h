#pragma once

#include <string>

#include "bake/art_folder.h"
#include "bake/model/mesh.h"

namespace bake {

/// Builds a model recipe, with everything it includes, into one mesh in game space.
Mesh BuildModel(ArtFolder& art, const std::string& source);

}  // namespace bake
