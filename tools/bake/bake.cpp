/*
 * Chooses the builder and the encoder by the start of the source's path: glTF for models, PNG for
 * textures, Ogg for both kinds of sound.
 */
#include "bake/bake.h"

#include <stdexcept>

#include "bake/model/glb.h"
#include "bake/model/model.h"
#include "bake/sound/effect.h"
#include "bake/sound/ogg.h"
#include "bake/sound/score.h"
#include "bake/texture.h"

namespace bake {

std::string Bake(ArtFolder& art, const std::string& source) {
    if (source.starts_with("models/")) return EncodeGlb(BuildModel(art, source));
    if (source.starts_with("textures/")) return RenderSvgToPng(art, source);
    // Has to come before the broader sounds/, which would take scores for effects.
    if (source.starts_with("sounds/music/")) return EncodeOgg(RenderScore(art, source));
    if (source.starts_with("sounds/")) return EncodeOgg(RenderEffect(art.Load(source)));
    throw std::runtime_error(source + ": is not under models/, textures/ or sounds/");
}

}  // namespace bake
