#pragma once

#include "platform/scripting.h"

class Material;

/// A material's main colour, or its tint colour when it has only that.
namespace MaterialColor {

Color Get(const Material& material);
void Set(Material& material, Color color);
void SetKeepAlpha(Material& material, Color color);

}  // namespace MaterialColor
