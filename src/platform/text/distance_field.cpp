#include "platform/text/distance_field.h"

namespace {

constexpr int range = DistanceField::range;
constexpr int windowSide = 2 * range + 1;

/// Lowers the distances around a pixel whose centre is `offset` short of the edge. `corner` is the window's first
/// pixel.
void Spread(float* corner, int pitch, float offset) {
    static const auto fromCenter = [] {
        std::array<std::array<float, windowSide>, windowSide> table;
        for (int y = 0; y < windowSide; ++y) {
            for (int x = 0; x < windowSide; ++x) table[y][x] = Vector2(x - range, y - range).Magnitude();
        }
        return table;
    }();
    for (int y = 0; y < windowSide; ++y, corner += pitch) {
        for (int x = 0; x < windowSide; ++x) corner[x] = std::min(corner[x], fromCenter[y][x] + offset);
    }
}

}  // namespace

DistanceField DistanceField::FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch) {
    const auto coverageAt = [&](int x, int y) {
        return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * pitch + x] / 255.0f : 0;
    };
    DistanceField field{width + 2 * range, height + 2 * range};
    std::vector<float> toShape(field.width * field.height, range), toBackground = toShape;

    // A pixel's coverage tells how far the edge is from its centre. One that is full or empty beside the opposite has
    // the edge at its side, half a pixel away.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float here = coverageAt(x, y);
            const float emptiest =
                std::min({coverageAt(x - 1, y), coverageAt(x + 1, y), coverageAt(x, y - 1), coverageAt(x, y + 1)});
            if (here == 0 || (here == 1 && emptiest > 0)) continue;
            Spread(&toShape[y * field.width + x], field.width, 0.5f - here);
            Spread(&toBackground[y * field.width + x], field.width, here - 0.5f);
        }
    }

    for (int i = 0; i < std::ssize(toShape); ++i) {
        const float here = coverageAt(i % field.width - range, i / field.width - range);
        const float depth = here == 0 ? -toShape[i] : here == 1 ? toBackground[i] : here - 0.5f;
        field.pixels.push_back(Mathf::RoundToInt(Mathf::InverseLerp(-range, range, depth) * 255));
    }
    return field;
}
