/*
 * Makes, shrinks and fills polygons held as lists of corners. Inset and Triangulate first take the
 * direction of the outline from its signed area and multiply their tests by it, so the same
 * formulas serve both directions. The last corner joins the first, which is why neighbours are
 * found modulo the count.
 */
#include "bake/model/outline.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

constexpr float tolerance = 1e-7f;
/// Stops very sharp corners from shooting across the outline when it is inset.
constexpr float sharpestMiter = 0.15f;

// Twice the signed area of the triangle: above 0 when a, b, c run anticlockwise, 0 when they lie
// on one line.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// 1 for anticlockwise, -1 for clockwise.
float Direction(const Outline& outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0 ? -1 : 1;
}

}  // namespace

// Four sides give (0, 1), (1, 0), (0, -1), (-1, 0), which is clockwise. Terrain relies on this
// order for its faces to look up.
Outline Circle(int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / sides;
        circle.emplace_back(std::sin(angle), std::cos(angle));
    }
    return circle;
}

Outline Inset(const Outline& outline, float distance) {
    const float direction = Direction(outline);
    const auto inward = [&](glm::vec2 from, glm::vec2 to) {
        return direction * glm::normalize(glm::vec2(from.y - to.y, to.x - from.x));
    };
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const glm::vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const glm::vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // Puts the corner where its two moved edges cross. With normals (1, 0) and (0, 1) and
        // distance 0.1, it shifts by (0.1, 0.1).
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), sharpestMiter));
    }
    return inset;
}

std::optional<Triangles> Triangulate(const Outline& outline) {
    const float direction = Direction(outline);
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    const auto turnsInward = [&](size_t a, size_t b, size_t c) {
        return direction * Turn(outline[a], outline[b], outline[c]) > -tolerance;
    };
    const auto isEar = [&](size_t a, size_t b, size_t c) {
        return turnsInward(a, b, c) && std::ranges::none_of(left, [&](size_t other) {
                   return other != a && other != b && other != c && turnsInward(a, b, other) &&
                          turnsInward(b, c, other) && turnsInward(c, a, other);
               });
    };

    Triangles triangles;
    for (size_t i = 0; left.size() > 2;) {
        // A full pass found no ear to cut off, so the rest cannot be filled.
        if (i == left.size()) return std::nullopt;
        const size_t before = left[(i + left.size() - 1) % left.size()];
        const size_t after = left[(i + 1) % left.size()];
        if (isEar(before, left[i], after)) {
            triangles.push_back({before, left[i], after});
            left.erase(left.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace bake
