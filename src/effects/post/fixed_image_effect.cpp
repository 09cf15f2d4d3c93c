/*
 * Ignores the rendered source and copies the texture to the destination instead; Start disables
 * the component where image effects are not supported.
 */
#include "effects/post/fixed_image_effect.h"

#include "platform/graphics/graphics.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(FixedImageEffect);

void FixedImageEffect::Describe(Schema& schema) { schema.Field("texture", texture).Required(); }

void FixedImageEffect::Start() {
    if (!SystemInfo::SupportsImageEffects()) SetEnabled(false);
}

void FixedImageEffect::OnRenderImage(RenderTexture&, RenderTexture* destination) {
    Graphics::Blit(*texture, destination);
}
