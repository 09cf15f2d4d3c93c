#pragma once

#include <string_view>

/// A material's number that, when 1, has its main picture sampled from its full size alone where it would be
/// bilinear: for the draws of a camera that never shows the picture much smaller than its own pixels, while another
/// camera may draw it smaller with its smaller levels.
inline constexpr std::string_view fullSizeMainTextureProperty = "fullSizeMainTexture";
