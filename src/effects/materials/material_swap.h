#pragma once

#include "platform/scripting.h"

class Material;
class Renderer;

namespace MaterialSwap {

/// Gives the renderer its own copy of the material, with the alpha that it had before, so that a fade is not upset.
void ReplaceKeepingColor(Ref<Renderer> renderer, const Shared<Material>& material);

}  // namespace MaterialSwap
