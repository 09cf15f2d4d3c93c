/*
 * Builds land as a stack of rings, from the coast inward. ReadContours turns the recipe's rows
 * into closely spaced contours, Relief bends each ring and varies its height with noise, and
 * Stitch joins it to the ring before. Neighbouring rings can differ in their number of points, so
 * that faces stay near the facet size as the radius shrinks. The order of points from Circle
 * decides which way the faces look, as nothing here turns them afterwards.
 */
#include "bake/model/terrain.h"

#include <algorithm>
#include <numbers>

#include <glm/gtc/noise.hpp>

#include "bake/model/outline.h"
#include "bake/model/shapes.h"

namespace bake {
namespace {

struct Contour {
    float radius, height;
    int band;
};

struct Relief {
    float facet, roughness, bumps, coastRadius, seed;

    // Each layer reads another slice of the same 3D noise, and the seed shifts all the slices
    // together.
    float Noise(glm::vec2 point, float layer) const { return glm::perlin(glm::vec3(point, seed * 3.17f + layer)); }

    /// Bends the whole plane smoothly, so that neighbouring contours stay side by side.
    glm::vec3 Place(glm::vec2 point, float height) const {
        // Dividing by the coast radius makes the bend keep its form when the whole land is scaled.
        const glm::vec2 broad = point / coastRadius * 0.9f + 0.37f;
        const glm::vec2 fine = broad * 2.9f;
        const glm::vec2 bend = glm::vec2(Noise(broad, 0.5f), Noise(broad, 11.5f)) +
                               0.3f * glm::vec2(Noise(fine, 23.5f), Noise(fine, 37.5f));
        const glm::vec2 bent = point + bend * roughness * coastRadius;
        // The bumps multiply the height, so a coast at height 0 stays level.
        return {bent.x, height * (1 + bumps * Noise(point / facet * 0.45f, 51.5f)), bent.y};
    }
};

/// The contours of the recipe, with more put between those that lie over a facet apart.
std::vector<Contour> ReadContours(const Recipe& list, float facet) {
    std::vector<Contour> contours;
    // The first row only starts the coast and has no band below it. The second row fills band 0,
    // the third band 1, and added contours share the band of their row.
    int band = -1;
    for (const Recipe& row : list.Items(2)) {
        const glm::vec2 to = ReadPair(row);
        if (contours.empty()) {
            contours.push_back({to.x, to.y, band});
        } else {
            const glm::vec2 from(contours.back().radius, contours.back().height);
            // Radii must shrink and cannot go below 0, and there are at least two rows, so the
            // coast radius that Relief divides by is above 0.
            if (to.x < 0 || to.x >= from.x) row.Fail("each radius must be smaller than the one before, down to 0");
            // From radius 3 to 2 with facet 0.3 the gap is 3.33 facets, so 3 steps: 2.67, 2.33 and
            // 2.
            const int steps = std::max(1.0f, std::round((from.x - to.x) / facet));
            for (int step = 1; step <= steps; ++step) {
                const glm::vec2 between = glm::mix(from, to, static_cast<float>(step) / steps);
                contours.push_back({between.x, between.y, band});
            }
        }
        ++band;
    }
    return contours;
}

/// Joins two rings that may differ in their number of points.
void Stitch(Mesh& mesh, const std::vector<glm::vec3>& outer, const std::vector<glm::vec3>& inner, int band) {
    const size_t outerCount = outer.size(), innerCount = inner.size();
    for (size_t o = 0, i = 0; o < outerCount || i < innerCount;) {
        const glm::vec3 a = outer[o % outerCount], c = inner[i % innerCount];
        // Compares the middles of the next step on both rings, as fractions of a full turn,
        // multiplied out to stay in whole numbers. The ring that is behind moves on. A finished
        // ring is never behind, so each ring goes round exactly once and there is one face per
        // step.
        const bool outerLags = (2 * o + 1) * innerCount <= (2 * i + 1) * outerCount;
        AddFace(mesh, a, outerLags ? outer[++o % outerCount] : inner[++i % innerCount], c, band);
    }
}

}  // namespace

Mesh Terrain(const Recipe& part) {
    const float facet = part.NumberOr("facet", 0.3f, 0.02f, 100);
    const std::vector<Contour> contours = ReadContours(part["terrain"], facet);
    const Relief relief{facet, part.NumberOr("roughness", 0.3f, 0, 0.6f), part.NumberOr("bumps", 0.3f, 0, 1),
                        contours.front().radius, static_cast<float>(ReadSeed(part))};
    Mesh mesh;
    std::vector<glm::vec3> outer;
    float outerRadius = 0;
    for (const Contour& contour : contours) {
        // Rings that lie close together keep the same number of points, or their edges would cross.
        const bool narrow = !outer.empty() && outerRadius - contour.radius < facet * 0.6f;
        // Radius 3 with facet 0.3 gives 62 points. A summit of radius 0 still gets 5, all in one
        // place.
        const int points =
            narrow ? outer.size() : std::max(5.0f, 2 * std::numbers::pi_v<float> * contour.radius / facet);
        std::vector<glm::vec3> ring;
        for (glm::vec2 direction : Circle(points))
            ring.push_back(relief.Place(direction * contour.radius, contour.height));
        if (!outer.empty()) Stitch(mesh, outer, ring, contour.band);
        outer = std::move(ring);
        outerRadius = contour.radius;
    }
    return mesh;
}

}  // namespace bake
