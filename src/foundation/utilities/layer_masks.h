#pragma once

#include <cstdint>
#include <span>

namespace LayerMasks {

/// Layer numbers wrap round at 32.
constexpr std::uint32_t Of(std::span<const int> layers) {
    std::uint32_t mask = 0;
    for (const int layer : layers) mask |= 1u << (layer & 31);
    return mask;
}

constexpr std::uint32_t AllExcept(std::span<const int> layers) { return ~Of(layers); }

}  // namespace LayerMasks
