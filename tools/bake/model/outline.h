#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

/// A closed polygon, in either direction. It may be concave.
using Outline = std::vector<glm::vec2>;
using Triangles = std::vector<std::array<size_t, 3>>;

/// A regular polygon of radius 1 with a corner on +y.
Outline Circle(int sides);
/// Moves every edge inward by `distance`.
Outline Inset(const Outline& outline, float distance);
/// Fills the outline with triangles that turn the way it does. Gives nothing for most outlines that cross themselves.
std::optional<Triangles> Triangulate(const Outline& outline);

}  // namespace bake
