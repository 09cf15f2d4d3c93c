#pragma once

#include "bake/model/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// Land made of contour rings, listed from the coast to the summit and bent by noise. It has no underside.
Mesh Terrain(const Recipe& part);

}  // namespace bake
