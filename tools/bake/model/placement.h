#pragma once

#include <vector>

#include "bake/model/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// Scales, turns and moves a part, then makes its rows, radial repeats, listed copies and mirror image.
Mesh Place(const Recipe& part, const Mesh& mesh);

/// Spots on the gentle slopes of `ground` that a scatter entry picks, each with its own heading and size.
std::vector<glm::mat4> ScatterSpots(const Recipe& entry, const Mesh& ground);

}  // namespace bake
