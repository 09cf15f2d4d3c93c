#pragma once

#include <string>

#include "bake/art_folder.h"

namespace bake {

/// Draws an SVG at its own width and height and returns a PNG with straight alpha.
std::string RenderSvgToPng(ArtFolder& art, const std::string& source);

}  // namespace bake
