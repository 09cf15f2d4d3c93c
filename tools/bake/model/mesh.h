#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

/// A triangle in game space. `cross(b - a, c - a)` points out of the solid.
struct Face {
    std::array<glm::vec3, 3> corners;
    std::array<glm::vec3, 3> normals;
    /// Alpha is the share of the colour that takes light; the rest glows.
    glm::vec4 color{1};
    /// Which stretch of its shape the face lies on, counted from the first row of the recipe.
    int band = 0;

    /// Points outward and is as long as the face's area.
    glm::vec3 AreaVector() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]) / 2.0f; }
    glm::vec3 Center() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
};

using Mesh = std::vector<Face>;

/// Adds a flat-shaded face, unless it has no area.
void AddFace(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, int band);
/// Adds a transformed copy of `source`. Faces still point outward after a reflection.
void Append(Mesh& mesh, const Mesh& source, const glm::mat4& transform = glm::mat4(1));
/// Cuts every face at heights `low` and `high` and keeps the pieces that lie between them, so that two clips that
/// meet join without a gap or an overlap.
void ClipHeights(Mesh& mesh, float low, float high);
/// Turns a closed surface that is inside out the right way round.
void FaceOutward(Mesh& mesh);
/// Blends the normals of faces that meet at a shallow angle. Sharp edges stay sharp.
void SmoothNormals(Mesh& mesh);

}  // namespace bake
