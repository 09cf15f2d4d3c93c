#pragma once

#include <cstdint>
#include <vector>

/// How far each pixel is from the edge of a shape: 128 on the edge, 255 at `range` pixels inside and 0 at as many
/// outside.
///
/// FreeType can make these too, but takes over a millisecond a glyph, which shows as a hitch when a new screen opens.
struct DistanceField {
    static constexpr int range = 8;

    /// From an anti-aliased picture with `pitch` bytes from row to row. The field is `range` larger on every side.
    static DistanceField FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
