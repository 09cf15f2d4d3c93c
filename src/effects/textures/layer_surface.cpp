/*
 * Writes both layers' offsets and tilings in one call to the material of the Renderer on the same
 * object, which must have one.
 */
#include "effects/textures/layer_surface.h"

#include "foundation/names.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(LayerSurface);

void LayerSurface::SetLayers(Vector2 offsetA, Vector2 scaleA, Vector2 offsetB, Vector2 scaleB) {
    Material& material = *GetComponent<Renderer>()->GetMaterial();
    material.SetMainTextureOffset(offsetA);
    material.SetMainTextureScale(scaleA);
    material.SetTextureOffset(ShaderNames::secondTexture, offsetB);
    material.SetTextureScale(ShaderNames::secondTexture, scaleB);
}
