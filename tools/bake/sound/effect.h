#pragma once

#include "bake/recipe.h"
#include "bake/sound/signal.h"

namespace bake {

/// Renders the layers of a sound effect to one channel.
Sound RenderEffect(const Recipe& effect);

/// Brings a finished mix to the `peak` and `drive` that its recipe asks for.
void MasterAsAsked(Sound& sound, const Recipe& recipe);

}  // namespace bake
