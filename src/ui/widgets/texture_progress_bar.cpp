/*
 * Turns progress into a horizontal texture offset on the listed renderers, skipping the band
 * between rangeStart and rangeEnd.
 */
#include "ui/widgets/texture_progress_bar.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(TextureProgressBar);

void TextureProgressBar::Describe(Schema& schema) {
    schema.Field("renderers", renderers).Required();
    schema.Field("rangeStart", rangeStart);
    schema.Field("rangeEnd", rangeEnd);
    schema.Field("verticalOffset", verticalOffset);
    schema.Method("SetProgress", &TextureProgressBar::SetProgress);
}

void TextureProgressBar::SetProgress(float progress) {
    // A little beyond both ends, so that no sliver is left.
    constexpr float overshoot = 1.01f;
    const float band = rangeEnd - rangeStart;
    // With a range of 0.4 to 0.6 the band is 0.2. Progress 0.25 gives 0.2 and stays, 0.75 gives
    // 0.6 and jumps to 0.8, and 1 still reaches 1.
    float fill = (1 - band) * progress;
    if (fill > rangeStart) fill += band;
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->GetMaterial()->SetMainTextureOffset({(fill - 0.5f) * overshoot, verticalOffset});
    }
}
