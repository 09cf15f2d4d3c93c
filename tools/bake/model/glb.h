#pragma once

#include <string>

#include "bake/model/mesh.h"

namespace bake {

/// Binary glTF with one indexed primitive. glTF is right-handed, so x is negated and the winding reversed.
/// Texture coordinates project the model from above: (0, 0) is its far left corner in the game, (1, 1) its near right.
std::string EncodeGlb(const Mesh& mesh);

}  // namespace bake
