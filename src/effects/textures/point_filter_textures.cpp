/*
 * Sets the filter once, on the textures themselves, so whatever else draws them is affected too;
 * empty entries and materials without a main texture are skipped.
 */
#include "effects/textures/point_filter_textures.h"

#include "platform/graphics/material.h"

VELTRANE_COMPONENT(PointFilterTextures);

void PointFilterTextures::Describe(Schema& schema) { schema.Field("materials", materials); }

void PointFilterTextures::Start() {
    for (const Shared<Material>& material : materials) {
        if (const Shared<Texture> texture = material ? material->GetMainTexture() : nullptr) {
            texture->filterMode = FilterMode::Point;
        }
    }
}
