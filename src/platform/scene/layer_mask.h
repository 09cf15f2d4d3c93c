#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A set of the 32 layers. Their names, and whose triggers meet, are in `assets/data/layers.yaml`.
struct LayerMask {
    static constexpr int layerCount = 32;

    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Empty for a layer that does not exist, such as -1.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < layerCount ? 1u << layer : 0}; }
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// The layers whose triggers meet those of `layer`.
    static LayerMask GetCollisionMask(int layer);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
