#pragma once

#include <string>

#include "bake/art_folder.h"
#include "bake/sound/signal.h"

namespace bake {

/// Plays a score on the shared instruments and returns one seamless stereo loop.
Sound RenderScore(ArtFolder& art, const std::string& source);

}  // namespace bake
