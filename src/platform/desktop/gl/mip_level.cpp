#include "platform/desktop/gl/mip_level.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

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

void MipLevel::BleedColors() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (std::bit_cast<std::uint32_t>(At(y * width + x)) != 0) continue;
            Pixel bled = Average(*this, x - 1, y - 1, x + 1, y + 1);
            bled[3] = 0;
            Put(y * width + x, bled);
        }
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
