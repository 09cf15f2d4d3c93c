#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace bake {

/// Ogg Vorbis that decodes to exactly as many samples as went in.
/// Lossy coding can overshoot a long way on harsh noise; such a sound is turned down until it no longer clips.
std::string EncodeOgg(Sound sound);
Sound DecodeOgg(const std::string& ogg);

}  // namespace bake
