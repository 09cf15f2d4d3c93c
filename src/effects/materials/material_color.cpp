/*
 * Reads and writes a material's main colour without the caller knowing which property its shader
 * uses. All the functions go through the same choice of property, so a colour read and then
 * written back lands in the same place.
 */
#include "effects/materials/material_color.h"

#include "foundation/names.h"
#include "platform/graphics/material.h"
#include "ui/color_holder.h"

namespace {

const char* ChooseProperty(const Material& material) {
    // The tint is taken only when the plain colour is absent. A material with both, or with
    // neither, uses the plain colour.
    const bool hasOnlyTint = !material.HasProperty(ShaderNames::color) && material.HasProperty(ShaderNames::tintColor);
    return hasOnlyTint ? ShaderNames::tintColor : ShaderNames::color;
}

}  // namespace

Color MaterialColor::Get(const Material& material) { return material.GetColor(ChooseProperty(material)); }

void MaterialColor::Set(Material& material, Color color) { material.SetColor(ChooseProperty(material), color); }

// The present alpha is read before the write replaces it; the alpha of the given colour is
// ignored.
void MaterialColor::SetKeepAlpha(Material& material, Color color) { Set(material, color.WithAlpha(Get(material).a)); }

void MaterialColor::SetFrom(Material& material, const ColorHolder& holder) { Set(material, holder.color); }

void MaterialColor::SetKeepAlphaFrom(Material& material, const ColorHolder& holder) {
    SetKeepAlpha(material, holder.color);
}

void MaterialColor::SetAlpha(Material& material, float alpha) { Set(material, Get(material).WithAlpha(alpha)); }
