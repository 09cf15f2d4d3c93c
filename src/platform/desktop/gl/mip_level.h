#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// One size of a picture with straight alpha, prepared so that filtering it gives no dark fringes.
struct MipLevel {
    using Pixel = std::array<std::uint8_t, 4>;

    /// Gives the empty pixels at the edge of a shape its colour, which filtering would otherwise mix with black.
    void BleedColors();
    /// The next smaller level, in which a pixel's colour counts as much as its alpha.
    MipLevel Halved() const;

    Pixel At(int index) const;
    void Put(int index, Pixel pixel);

    int width = 0;
    int height = 0;
    /// Four a pixel, row by row. A texture's own pixels move in here, so that the largest level is never copied.
    std::vector<std::uint8_t> bytes;
};
