/*
 * Swaps a renderer's material and carries only the old alpha over to the new one.
 */
#include "effects/materials/material_swap.h"

#include "effects/materials/material_color.h"
#include "platform/graphics/renderer.h"

void MaterialSwap::ReplaceKeepingColor(Ref<Renderer> renderer, const Shared<Material>& material) {
    if (!renderer || !material) return;
    // Read before SetMaterial, which replaces the material that holds this alpha.
    const float alpha = MaterialColor::Get(*renderer->GetSharedMaterial()).a;
    renderer->SetMaterial(material);
    MaterialColor::Set(*renderer->GetMaterial(), MaterialColor::Get(*material).WithAlpha(alpha));
}
