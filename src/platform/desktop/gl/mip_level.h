#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

/// One size of a picture with straight alpha, prepared so that filtering it gives no dark fringes.
struct MipLevel {
    using Pixel = std::array<std::uint8_t, 4>;

    /// Gives the empty pixels at the edge of a shape its colour, which filtering would otherwise mix with black.
    void BleedColors();
    /// The same for one row, from the rows either side of it.
    void BleedRow(int y);
    /// The next smaller level, in which a pixel's colour counts as much as its alpha.
    MipLevel Halved() const;

    Pixel At(int index) const;
    void Put(int index, Pixel pixel);

    int width = 0;
    int height = 0;
    /// Four a pixel, row by row. A texture's own pixels move in here, so that the largest level is never copied.
    std::vector<std::uint8_t> bytes;
};

/// Makes a picture's largest level and the next from its rows as a file gives them, top row first, so that the largest
/// is never whole in memory: its rows go on in runs, bled as BleedColors would, once the rows either side are known.
class LevelsFromRows {
public:
    /// A run of whole rows, bottom row first, and the index of its bottom row counted from the picture's bottom.
    using Upload = std::function<void(int bottom, int rowCount, std::span<const std::uint8_t> bytes)>;

    /// Without `upload` the largest level is only halved; without `makesNext` it is only uploaded.
    LevelsFromRows(int width, int height, Upload upload, bool makesNext);

    /// Throws std::invalid_argument for a row of another width or one row too many.
    void Take(std::span<const std::uint8_t> row);
    /// Once every row is taken: the next level, as Halved makes it, or an empty one unless asked.
    MipLevel Finish();

private:
    void Halve(int y, std::span<const std::uint8_t> row);
    /// Bleeds the middle row of `window`, whose index is y, and puts it in the run.
    void BleedAndPass(MipLevel& window, int y);
    void Flush();
    static std::span<std::uint8_t> RowOf(MipLevel& level, int y);

    int width;
    int height;
    std::size_t rowBytes;
    Upload upload;
    bool makesNext;
    int taken = 0;
    /// The last three rows taken, the latest at the bottom.
    MipLevel window;
    /// The top two rows, which are bled last, since the bottom row lies beside the top one.
    std::vector<std::uint8_t> top;
    std::vector<std::uint8_t> belowTop;
    /// Filled from its top row down; `runRows` of them, the lowest at `runBottom`.
    MipLevel run;
    int runRows = 0;
    int runBottom = 0;
    MipLevel next;
};
