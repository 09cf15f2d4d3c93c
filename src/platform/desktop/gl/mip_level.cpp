#include "platform/desktop/gl/mip_level.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

/// Rows handed on at once: enough that the device is called a few dozen times for a large picture, little beside it.
constexpr int rowsARun = 32;

int Wrap(int at, int size) { return at < 0 ? size - 1 : at < size ? at : 0; }

/// Of the pixels in a block, whose corners are both included. It may reach one pixel round the picture's edge.
MipLevel::Pixel Average(const MipLevel& level, int left, int bottom, int right, int top) {
    int red = 0, green = 0, blue = 0, alpha = 0, count = 0;
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const MipLevel::Pixel pixel = level.At(Wrap(y, level.height) * level.width + Wrap(x, level.width));
            red += pixel[0] * pixel[3];
            green += pixel[1] * pixel[3];
            blue += pixel[2] * pixel[3];
            alpha += pixel[3];
            ++count;
        }
    }
    if (alpha == 0) return {};
    const auto divide = [](int sum, int weight) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
    return {divide(red, alpha), divide(green, alpha), divide(blue, alpha), divide(alpha, count)};
}

}  // namespace

// A pixel bled keeps no alpha, so that it weighs nothing in its neighbours' averages: the rows may be bled in any
// order.
void MipLevel::BleedColors() {
    for (int y = 0; y < height; ++y) BleedRow(y);
}

void MipLevel::BleedRow(int y) {
    for (int x = 0; x < width; ++x) {
        if (std::bit_cast<std::uint32_t>(At(y * width + x)) != 0) continue;
        Pixel bled = Average(*this, x - 1, y - 1, x + 1, y + 1);
        bled[3] = 0;
        Put(y * width + x, bled);
    }
}

MipLevel MipLevel::Halved() const {
    MipLevel half{std::max(width / 2, 1), std::max(height / 2, 1)};
    half.bytes.resize(sizeof(Pixel) * half.width * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x)
            half.Put(y * half.width + x, Average(*this, 2 * x, 2 * y, 2 * x + 1, 2 * y + 1));
    }
    return half;
}

MipLevel::Pixel MipLevel::At(int index) const {
    Pixel pixel;
    std::memcpy(pixel.data(), &bytes[sizeof(Pixel) * index], sizeof(Pixel));
    return pixel;
}

void MipLevel::Put(int index, Pixel pixel) { std::memcpy(&bytes[sizeof(Pixel) * index], pixel.data(), sizeof(Pixel)); }

LevelsFromRows::LevelsFromRows(int width, int height, Upload upload, bool makesNext)
    : width(width),
      height(height),
      rowBytes(sizeof(MipLevel::Pixel) * width),
      upload(std::move(upload)),
      makesNext(makesNext),
      window{width, 3, std::vector<std::uint8_t>(3 * rowBytes)} {
    if (this->upload) run = {width, std::min(height, rowsARun)};
    run.bytes.resize(run.height * rowBytes);
    if (makesNext) next = {std::max(width / 2, 1), std::max(height / 2, 1)};
    next.bytes.resize(sizeof(MipLevel::Pixel) * next.width * next.height);
}

void LevelsFromRows::Take(std::span<const std::uint8_t> row) {
    if (row.size() != rowBytes || taken == height) throw std::invalid_argument("a row that the picture does not have");
    const int y = height - 1 - taken++;
    if (makesNext) Halve(y, row);
    std::memmove(window.bytes.data() + rowBytes, window.bytes.data(), 2 * rowBytes);
    std::ranges::copy(row, window.bytes.begin());
    if (y == height - 1) top.assign(row.begin(), row.end());
    if (y == height - 2) belowTop.assign(row.begin(), row.end());
    // The row above the one taken now has both its neighbours, unless it is the top row.
    if (upload && y + 1 < height - 1) BleedAndPass(window, y + 1);
}

// A row pairs with the one above it, taken just before; a picture one row high pairs its row with itself. The top row
// of an odd height pairs with none.
void LevelsFromRows::Halve(int y, std::span<const std::uint8_t> row) {
    if (y % 2 != 0 || y / 2 >= next.height) return;
    MipLevel pair{width, 2, std::vector<std::uint8_t>(row.begin(), row.end())};
    const std::span<const std::uint8_t> above = y + 1 < height ? RowOf(window, 0) : row;
    pair.bytes.insert(pair.bytes.end(), above.begin(), above.end());
    std::ranges::copy(pair.Halved().bytes, RowOf(next, y / 2).begin());
}

void LevelsFromRows::BleedAndPass(MipLevel& rows, int y) {
    rows.BleedRow(1);
    if (runRows == run.height || (runRows > 0 && y != runBottom - 1)) Flush();
    std::ranges::copy(RowOf(rows, 1), RowOf(run, run.height - 1 - runRows).begin());
    ++runRows;
    runBottom = y;
}

void LevelsFromRows::Flush() {
    if (runRows == 0) return;
    const std::span<const std::uint8_t> rows(run.bytes);
    upload(runBottom, runRows, rows.subspan((run.height - runRows) * rowBytes, runRows * rowBytes));
    runRows = 0;
}

std::span<std::uint8_t> LevelsFromRows::RowOf(MipLevel& level, int y) {
    const std::size_t bytes = sizeof(MipLevel::Pixel) * level.width;
    return std::span(level.bytes).subspan(y * bytes, bytes);
}

// The bottom row lies beside the top one, and the top row beside the bottom one, as in BleedColors.
MipLevel LevelsFromRows::Finish() {
    if (taken != height) throw std::invalid_argument("a picture without all its rows");
    if (!upload) return std::move(next);
    const std::span<const std::uint8_t> bottom = RowOf(window, 0);
    const std::span<const std::uint8_t> aboveBottom = height > 1 ? RowOf(window, 1) : bottom;
    MipLevel rows{width, 3, top};
    rows.bytes.insert(rows.bytes.end(), bottom.begin(), bottom.end());
    rows.bytes.insert(rows.bytes.end(), aboveBottom.begin(), aboveBottom.end());
    BleedAndPass(rows, 0);
    if (height > 1) {
        rows.bytes = belowTop;
        rows.bytes.insert(rows.bytes.end(), top.begin(), top.end());
        rows.bytes.insert(rows.bytes.end(), bottom.begin(), bottom.end());
        BleedAndPass(rows, height - 1);
    }
    Flush();
    return std::move(next);
}
