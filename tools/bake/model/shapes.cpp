/*
 * Builds solids from the parts of a recipe. The builders here differ in how they lay out a stack
 * of rings, and all of them end in Skin, which joins the rings into a surface. Box and Extrude get
 * there through Slab, Lathe and Sphere through Revolve. AllShapes ties the recipe keys to the
 * builders, including Terrain, which makes its mesh in its own way. The small readers at the end
 * also serve placement and terrain.
 */
#include "bake/model/shapes.h"

#include <algorithm>
#include <numbers>

#include "bake/dice.h"
#include "bake/model/outline.h"
#include "bake/model/terrain.h"

namespace bake {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

using Ring = std::vector<glm::vec3>;

/// Stretches a surface over rings that all have the form of `section`, and closes both ends unless they meet.
Mesh Skin(const Recipe& part, const Outline& section, const std::vector<Ring>& rings) {
    Mesh mesh;
    const int bands = rings.size() - 1;
    for (int band = 0; band < bands; ++band) {
        const Ring& from = rings[band];
        const Ring& to = rings[band + 1];
        for (size_t i = 0; i < section.size(); ++i) {
            const size_t next = (i + 1) % section.size();
            // Quads are split along mirrored diagonals on the two sides, so twisted ones shade symmetrically.
            if (section[i].x + section[next].x > 0) {
                AddFace(mesh, from[i], from[next], to[next], band);
                AddFace(mesh, from[i], to[next], to[i], band);
            } else {
                AddFace(mesh, from[i], from[next], to[i], band);
                AddFace(mesh, from[next], to[next], to[i], band);
            }
        }
    }
    // An exact comparison, so a builder that wants a closed loop must make its last ring equal to
    // the first to the bit. A lathe profile that ends on its starting point also counts as closed
    // and gets no caps.
    if (rings.front() != rings.back()) {
        // Filled once in the plane of the section; the same corner indices then serve both end
        // rings.
        const auto cap = Triangulate(section);
        if (!cap) part.Fail("the outline crosses itself");
        for (const auto& [a, b, c] : *cap) {
            // The first cap is wound backwards, so that it agrees with the sides and with the
            // other cap whichever way the section runs. The last cap gets a band number of its
            // own, one above the sides.
            AddFace(mesh, rings.front()[c], rings.front()[b], rings.front()[a], 0);
            AddFace(mesh, rings.back()[a], rings.back()[b], rings.back()[c], bands);
        }
    }
    FaceOutward(mesh);
    return mesh;
}

// The y of the outline becomes z, so the outline is seen from above.
Ring LayFlat(const Outline& outline, glm::vec2 scale, float height) {
    Ring ring;
    for (glm::vec2 point : outline) ring.emplace_back(point.x * scale.x, height, point.y * scale.y);
    return ring;
}

Outline ReadPairs(const Recipe& list, size_t atLeast) {
    Outline pairs;
    for (const Recipe& item : list.Items(atLeast)) pairs.push_back(ReadPair(item));
    return pairs;
}

Outline ReadOutline(const Recipe& list) {
    const Outline outline = ReadPairs(list, 3);
    // Two equal neighbours would make an edge without a direction, and normalizing it in Inset
    // would give NaN. Points that repeat further apart pass this test.
    if (std::ranges::adjacent_find(outline) != outline.end() || outline.front() == outline.back()) {
        list.Fail("the outline repeats a point");
    }
    return outline;
}

int ReadSides(const Recipe& part) { return part.IntegerOr("sides", 8, 3, 128); }
float ReadBevel(const Recipe& part) { return part.NumberOr("bevel", 0, 0, 100); }

/// An upright slab centred on y = 0. The bevel is on its upper edge, the one that the camera sees.
Mesh Slab(const Recipe& part, const Outline& outline, float height) {
    const float bevel = ReadBevel(part);
    const auto taperValue = part.Find("taper");
    const glm::vec2 taper = taperValue ? ReadPair(*taperValue) : glm::vec2(1);
    std::vector<Ring> rings{LayFlat(outline, {1, 1}, -height / 2)};
    // With height 1 and bevel 0.1 the rings lie at -0.5, 0.4 and 0.5. The limit of 0.8 of the
    // height keeps the middle ring above the bottom one when the bevel is large.
    if (bevel > 0) rings.push_back(LayFlat(outline, taper, height / 2 - std::min(bevel, height * 0.8f)));
    // The inset comes before the taper, so a taper below 1 narrows the bevel too. With bevel 0 the
    // ring is just the tapered outline.
    rings.push_back(LayFlat(Inset(outline, bevel), taper, height / 2));
    return Skin(part, outline, rings);
}

// In a profile point x is the radius and y the height. A point with x = 0 draws its ring together
// into one spot.
Mesh Revolve(const Recipe& part, const Outline& profile) {
    const Outline circle = Circle(ReadSides(part));
    std::vector<Ring> rings;
    for (glm::vec2 point : profile) rings.push_back(LayFlat(circle, glm::vec2(point.x), point.y));
    return Skin(part, circle, rings);
}

Mesh Box(const Recipe& part) {
    const glm::vec3 size = ReadTriple(part["box"]);
    if (std::min({size.x, size.y, size.z}) <= 0) part.Fail("a box needs three sizes above 0");
    const float x = size.x / 2, z = size.z / 2;
    // Cuts the upright corners too. A box of 2 by 1 by 2 with bevel 0.1 has cut 0.2, so its
    // outline starts (0.8, 1), (1, 0.8). The limit leaves at least a fifth of each side straight,
    // which keeps the eight corners in order.
    const float cut = std::min(2 * ReadBevel(part), 0.8f * std::min(x, z));
    if (cut == 0) return Slab(part, {{x, z}, {x, -z}, {-x, -z}, {-x, z}}, size.y);
    const Outline cutCorners{{x - cut, z},  {x, z - cut},  {x, cut - z},  {x - cut, -z},
                             {cut - x, -z}, {-x, cut - z}, {-x, z - cut}, {cut - x, z}};
    return Slab(part, cutCorners, size.y);
}

Mesh Extrude(const Recipe& part) {
    return Slab(part, ReadOutline(part["extrude"]), part["height"].Number(1e-4f, 1000));
}
Mesh Lathe(const Recipe& part) { return Revolve(part, ReadPairs(part["lathe"], 2)); }

Mesh Sphere(const Recipe& part) {
    const float radius = part["sphere"].Number();
    const int bands = std::max(2, ReadSides(part) / 2);
    // Both poles are written out rather than computed, so their radius is exactly 0. Eight sides
    // give four bands, with rings at 45, 90 and 135 degrees from the lower pole.
    Outline profile{{0, -radius}};
    for (int i = 1; i < bands; ++i)
        profile.push_back(radius * glm::vec2(std::sin(pi * i / bands), -std::cos(pi * i / bands)));
    profile.emplace_back(0, radius);
    return Revolve(part, profile);
}

Mesh Loft(const Recipe& part) {
    const auto custom = part.Find("section");
    const Outline section = custom ? ReadOutline(*custom) : Circle(ReadSides(part));
    std::vector<Ring> rings;
    for (const Recipe& row : part["loft"].Items(2)) {
        // A station is z, width, height, then an optional centre y and centre x, in that order.
        // Missing ones become 0: [2, 1, 0.5] is a ring at z = 2, centred on the axis, with half
        // sizes 0.5 and 0.25.
        std::vector<float> station = row.Numbers(3, 5);
        station.resize(5);
        const glm::vec2 halfSize = glm::vec2(station[1], station[2]) / 2.0f;
        const glm::vec2 center(station[4], station[3]);
        Ring& ring = rings.emplace_back();
        for (glm::vec2 point : section) ring.emplace_back(center + point * halfSize, station[0]);
    }
    return Skin(part, section, rings);
}

Mesh Torus(const Recipe& part) {
    const glm::vec2 radii = ReadPair(part["torus"]);
    const float arc = glm::radians(part.NumberOr("arc", 360, 1, 360));
    const int segments = part.IntegerOr("segments", 16, 2, 128);
    const Outline tube = Circle(ReadSides(part));
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // Centres the arc on +z: an arc of 180 runs from -90 to 90 degrees.
        const float angle = arc * (static_cast<float>(i) / segments - 0.5f);
        Ring& ring = rings.emplace_back();
        for (glm::vec2 point : tube) {
            const float reach = radii.x + point.x * radii.y;
            ring.emplace_back(reach * std::sin(angle), point.y * radii.y, reach * std::cos(angle));
        }
    }
    // The sines of -180 and 180 degrees differ by rounding. Copying the ring makes the ends equal,
    // so Skin leaves out the caps.
    if (arc == glm::radians(360.0f)) rings.back() = rings.front();
    return Skin(part, tube, rings);
}

Mesh Rock(const Recipe& part) {
    const float radius = part["rock"].Number();
    const float roughness = part.NumberOr("roughness", 0.25f, 0, 0.5f);
    const Outline circle = Circle(part.IntegerOr("sides", 6, 3, 128));
    Dice dice(ReadSeed(part));
    std::vector<Ring> rings;
    for (glm::vec2 level : {glm::vec2(0, -0.8f), {0.85f, -0.5f}, {1, 0.1f}, {0.62f, 0.65f}, {0, 0.8f}}) {
        Ring& ring = rings.emplace_back(LayFlat(circle, glm::vec2(level.x * radius), level.y * radius));
        for (glm::vec3& point : ring) {
            // The shift grows with the radius of the level, so the two end rings, of radius 0,
            // stay single points. The braces fix the order of the three draws; with parentheses it
            // would be up to the compiler.
            point += glm::vec3{dice.Signed(), dice.Signed(), dice.Signed()} * roughness * level.x * radius;
        }
    }
    return Skin(part, circle, rings);
}

}  // namespace

// Each builder reads its main value from the key that equals its name here, so the two must change
// together. The table is made on the first call and lives until the program ends.
const std::vector<Shape>& AllShapes() {
    static const std::vector<Shape> shapes{
        {"box", {"taper", "bevel"}, Box},
        {"extrude", {"height", "taper", "bevel"}, Extrude},
        {"lathe", {"sides"}, Lathe},
        {"loft", {"sides", "section"}, Loft},
        {"sphere", {"sides"}, Sphere},
        {"torus", {"sides", "segments", "arc"}, Torus},
        {"rock", {"sides", "roughness"}, Rock},
        {"terrain", {"facet", "roughness", "bumps"}, Terrain},
    };
    return shapes;
}

glm::vec2 ReadPair(const Recipe& value) {
    const auto numbers = value.Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

glm::vec3 ReadTriple(const Recipe& value) {
    const auto numbers = value.Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// Parts that give no seed share seed 1.
int ReadSeed(const Recipe& part) { return part.IntegerOr("seed", 1, 0, 9999); }

}  // namespace bake
