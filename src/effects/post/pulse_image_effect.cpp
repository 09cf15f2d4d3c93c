/*
 * Hands the current strength to the material for each picture before drawing the source through
 * it, so a change shows in the next picture.
 */
#include "effects/post/pulse_image_effect.h"

#include "platform/graphics/graphics.h"

VELTRANE_COMPONENT(PulseImageEffect);

void PulseImageEffect::Describe(Schema& schema) {
    schema.Field("material", material).Required();
    schema.Field("strength", strength);
}

void PulseImageEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    material->SetFloat("strength", strength);
    Graphics::Blit(source, destination, *material);
}
