#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace bake {

/// Ogg Vorbis that decodes to exactly as many samples as went in.
std::string EncodeOgg(const Sound& sound);

}  // namespace bake
