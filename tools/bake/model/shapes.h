#pragma once

#include <string_view>
#include <vector>

#include "bake/model/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// A kind of solid. A part of a model chooses one by having its name as a key.
struct Shape {
    std::string_view name;
    Keys options;
    Mesh (*build)(const Recipe& part);
};

const std::vector<Shape>& AllShapes();

glm::vec2 ReadPair(const Recipe& value);
glm::vec3 ReadTriple(const Recipe& value);
int ReadSeed(const Recipe& part);

}  // namespace bake
