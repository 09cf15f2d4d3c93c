/*
 * Turns one mesh into many placed copies, and picks spots for scattered things. Place runs five
 * stages in a fixed order, and each one repeats the whole result of the stage before, so their
 * counts multiply. A stage whose key is absent yields a single identity transform and changes
 * nothing. ScatterSpots works apart from this: it collects the faces of the ground that qualify,
 * then draws from them at random until it has enough.
 */
#include "bake/model/placement.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/dice.h"
#include "bake/model/shapes.h"

namespace bake {
namespace {

constexpr int mostCopies = 1000;
constexpr float gentleSlopeCosine = 0.75f;

using Transforms = std::vector<glm::mat4>;

glm::mat4 Move(glm::vec3 offset) { return glm::translate(glm::mat4(1), offset); }
glm::mat4 Turn(float degrees, glm::vec3 axis) { return glm::rotate(glm::mat4(1), glm::radians(degrees), axis); }
glm::mat4 Yaw(float degrees) { return Turn(degrees, {0, 1, 0}); }
glm::mat4 Scale(glm::vec3 factors) { return glm::scale(glm::mat4(1), factors); }

// The matrices multiply from left to right but act on a point from right to left: scale, then the
// turns about z, x and y, then the move. So "at" is in the units of the model and is not affected
// by "rotate" or "scale".
glm::mat4 ReadPose(const Recipe& part) {
    glm::mat4 pose(1);
    if (const auto at = part.Find("at")) pose *= Move(ReadTriple(*at));
    if (const auto rotate = part.Find("rotate")) {
        const glm::vec3 angles = ReadTriple(*rotate);
        pose *= Yaw(angles.y) * Turn(angles.x, {1, 0, 0}) * Turn(angles.z, {0, 0, 1});
    }
    if (const auto scale = part.Find("scale")) {
        const glm::vec3 factors = scale->IsList() ? ReadTriple(*scale) : glm::vec3(scale->Number());
        // One zero factor would flatten the part. Negative factors pass, and they reflect it.
        if (factors.x * factors.y * factors.z == 0) scale->Fail("a scale cannot be 0");
        pose *= Scale(factors);
    }
    return pose;
}

Transforms Row(const Recipe& part) {
    const int count = part.IntegerOr("row", 1, 1, mostCopies);
    // "step" is required once there is more than one copy. A row of 3 with step [2, 0, 0] puts
    // copies at x = 0, 2 and 4.
    const glm::vec3 step = count > 1 ? ReadTriple(part["step"]) : glm::vec3(0);
    Transforms row;
    for (int i = 0; i < count; ++i) row.push_back(Move(step * static_cast<float>(i)));
    return row;
}

Transforms Radial(const Recipe& part) {
    const int count = part.IntegerOr("radial", 1, 1, mostCopies);
    Transforms radial;
    // Turns about the y axis of the model, not of the part, because the pose has already been
    // applied. A part at [3, 0, 0] with "radial" 4 gives four copies on a circle of radius 3.
    for (int i = 0; i < count; ++i) radial.push_back(Yaw(360.0f * i / count));
    return radial;
}

Transforms Copies(const Recipe& part) {
    const auto list = part.Find("copies");
    if (!list) return {glm::mat4(1)};
    Transforms copies;
    for (const Recipe& item : list->Items()) {
        // Each item is x, y, z, then an optional yaw in degrees and an optional size. The list
        // replaces the part, so its old place stays filled only if an item such as [0, 0, 0] names
        // it.
        const std::vector<float> numbers = item.Numbers(3, 5);
        const float yaw = numbers.size() > 3 ? numbers[3] : 0;
        const float size = numbers.size() > 4 ? numbers[4] : 1;
        if (size == 0) item.Fail("a scale cannot be 0");
        copies.push_back(Move({numbers[0], numbers[1], numbers[2]}) * Yaw(yaw) * Scale(glm::vec3(size)));
    }
    return copies;
}

Transforms Mirror(const Recipe& part) {
    const auto axis = part.Find("mirror");
    if (!axis) return {glm::mat4(1)};
    const std::string name = axis->Text();
    if (name != "x" && name != "y" && name != "z") axis->Fail("expected x, y or z");
    glm::vec3 reflection(1);
    // The check above limits the name to one letter, so this index is 0, 1 or 2.
    reflection[name[0] - 'x'] = -1;
    return {glm::mat4(1), Scale(reflection)};
}

}  // namespace

Mesh Place(const Recipe& part, const Mesh& mesh) {
    Mesh placed = mesh;
    // A row of 3, a radial of 4 and a mirror give 24 copies. The limit on copies holds for one
    // stage, not for the product.
    for (const Transforms& stage : {Transforms{ReadPose(part)}, Row(part), Radial(part), Copies(part), Mirror(part)}) {
        Mesh repeated;
        for (const glm::mat4& transform : stage) Append(repeated, placed, transform);
        placed = std::move(repeated);
    }
    return placed;
}

std::vector<glm::mat4> ScatterSpots(const Recipe& entry, const Mesh& ground) {
    const glm::vec2 heights = ReadPair(entry["heights"]);
    const auto sizeRange = entry.Find("sizes");
    const glm::vec2 sizes = sizeRange ? ReadPair(*sizeRange) : glm::vec2(0.8f, 1.2f);
    const size_t count = entry.IntegerOr("count", 1, 1, mostCopies);
    const float spacing = entry.NumberOr("spacing", 0.2f, 0, 100);
    // A rectangle [[x, z], [x, z]] outside which nothing is put: the part of a coast that the game's camera sees.
    glm::vec2 low(-INFINITY), high(INFINITY);
    if (const auto within = entry.Find("within")) {
        const std::vector<Recipe> corners = within->Items(2);
        if (corners.size() != 2) within->Fail("expected two corners, [[x, z], [x, z]]");
        const glm::vec2 a = ReadPair(corners[0]), b = ReadPair(corners[1]);
        low = glm::min(a, b), high = glm::max(a, b);
        if (glm::any(glm::equal(low, high))) within->Fail("the rectangle has no area");
    }

    std::vector<glm::vec3> free;
    for (const Face& face : ground) {
        const glm::vec3 center = face.Center();
        // The normal must lean less than about 41 degrees from straight up. A face with no area
        // gives NaN here, which fails the comparison and drops the face.
        const bool gentle = glm::normalize(face.AreaVector()).y > gentleSlopeCosine;
        const glm::vec2 across(center.x, center.z);
        const bool inside = glm::all(glm::greaterThanEqual(across, low)) && glm::all(glm::lessThanEqual(across, high));
        if (gentle && inside && center.y >= heights.x && center.y <= heights.y) free.push_back(center);
    }
    Dice dice(ReadSeed(entry));
    Transforms spots;
    while (spots.size() < count) {
        if (free.empty()) entry.Fail("there is room for only " + std::to_string(spots.size()) + " at these heights");
        // The clamp keeps the index valid even if the draw, or its rounding as a float, reaches
        // the size of the list.
        const glm::vec3 spot = free[std::min<size_t>(dice.Between(0, free.size()), free.size() - 1)];
        // Draws run in the order spot, heading, size. Another order would change the layout that a
        // seed gives.
        const float heading = dice.Between(0, 360);
        spots.push_back(Move(spot) * Yaw(heading) * Scale(glm::vec3(dice.Between(sizes.x, sizes.y))));
        // Also removes the chosen spot itself, at distance 0, even when the spacing is 0. So no
        // entry is drawn twice, and the loop ends by success or by an empty list.
        std::erase_if(free, [&](glm::vec3 other) { return glm::distance(other, spot) <= spacing; });
    }
    return spots;
}

}  // namespace bake
