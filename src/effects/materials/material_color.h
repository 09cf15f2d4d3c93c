#pragma once

#include "platform/scripting.h"

class ColorHolder;
class Material;

/// A material's main colour, or its tint colour when it has only that.
namespace MaterialColor {

Color Get(const Material& material);
void Set(Material& material, Color color);
void SetFrom(Material& material, const ColorHolder& holder);
/// Takes r, g and b.
void SetKeepAlpha(Material& material, Color color);
void SetKeepAlphaFrom(Material& material, const ColorHolder& holder);
void SetAlpha(Material& material, float alpha);

}  // namespace MaterialColor
