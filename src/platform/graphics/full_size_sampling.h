#pragma once

#include <string>
#include <string_view>

/// A material's number that, when 1, has its main picture sampled from its full size alone where it would be
/// bilinear: for the draws of a camera that never shows the picture much smaller than its own pixels, while another
/// camera may draw it smaller with its smaller levels. When 2, the nearest of those pixels is taken instead.
inline constexpr std::string_view fullSizeMainTextureProperty = "fullSizeMainTexture";
inline constexpr float fullSizeBilinear = 1;
inline constexpr float fullSizeNearest = 2;

/// The same number for any other of its pictures: "fullSizeCrestTexture" for "crestTexture".
inline std::string FullSizePropertyOf(std::string_view texture) {
    std::string name = "fullSize";
    name += texture;
    if (name.size() > 8 && name[8] >= 'a' && name[8] <= 'z') name[8] = static_cast<char>(name[8] - 'a' + 'A');
    return name;
}
