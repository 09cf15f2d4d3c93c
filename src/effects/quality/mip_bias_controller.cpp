/*
 * Writes one mip-map bias into every texture of two lists, once at the start and again when the
 * pixel render mode changes while the component is enabled.
 */
#include "effects/quality/mip_bias_controller.h"

#include "effects/post/pixel_render_mode.h"
#include "foundation/display/quality_manager.h"
#include "platform/graphics/texture.h"

VELTRANE_COMPONENT(MipBiasController);

namespace {

constexpr float lowResolutionBias = -2;

}  // namespace

void MipBiasController::Describe(Schema& schema) {
    schema.Field("texturesA", texturesA);
    schema.Field("texturesB", texturesB);
}

void MipBiasController::OnEnable() { PixelRenderMode::OnModeChanged.AddWhileEnabled(this, &MipBiasController::Apply); }

void MipBiasController::Start() {
    // Without a preset the bias stays 0.
    if (const QualityPreset* preset = QualityManager::GetCurrentPreset()) bias = preset->mipMapBias;
    // Covers a mode that was already set before this component subscribed to the event.
    Apply(PixelRenderMode::IsActive());
}

void MipBiasController::Apply(bool isLowResolution) {
    for (const auto* textures : {&texturesA, &texturesB}) {
        for (const Shared<Texture>& texture : *textures) {
            if (texture) texture->mipMapBias = isLowResolution ? lowResolutionBias : bias;
        }
    }
}
