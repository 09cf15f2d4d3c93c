/*
 * Blends each new picture into an accumulation texture that lives from one frame to the next, then
 * copies that texture to the destination. The texture and the material are made on first use and
 * dropped in OnDisable, so the next enabling builds both anew. OnEnable also restarts the clock
 * that drives the overlay's scrolling.
 */
#include "effects/post/ghost_trail_effect.h"

#include "platform/graphics/graphics.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(GhostTrailEffect);

void GhostTrailEffect::Describe(Schema& schema) {
    schema.Field("shader", shader);
    schema.Field("overlayTexture", overlayTexture);
    schema.Field("tint", tint);
    schema.Field("overlayTiling", overlayTiling);
    schema.Field("scrollSpeed", scrollSpeed);
    schema.Field("detailTexture", detailTexture);
    schema.Field("effectAmount", effectAmount);
}

void GhostTrailEffect::Start() {
    if (!shader || !SystemInfo::SupportsImageEffects()) SetEnabled(false);
}

void GhostTrailEffect::OnEnable() { startTime = Time::GetPreciseRealtimeSinceStartup(); }

void GhostTrailEffect::OnDisable() {
    if (accumulationTexture) accumulationTexture->Release();
    accumulationTexture = nullptr;
    material = nullptr;
}

Material& GhostTrailEffect::GetMaterial() {
    if (!material) material = std::make_shared<Material>(shader, BlendMode::Alpha);
    return *material;
}

void GhostTrailEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // A change of picture size discards the trail, since the kept texture must match the source.
    if (!accumulationTexture || accumulationTexture->GetWidth() != source.GetWidth() ||
        accumulationTexture->GetHeight() != source.GetHeight()) {
        if (accumulationTexture) accumulationTexture->Release();
        accumulationTexture = std::make_shared<RenderTexture>(source.GetWidth(), source.GetHeight());
        // The trail starts from the picture as it is now.
        Graphics::Blit(source, accumulationTexture.get());
    }

    Material& blend = GetMaterial();
    // The subtraction is done in double and only the small result is narrowed, so scrolling stays
    // smooth after a long session.
    const auto scrolled = static_cast<float>((Time::GetPreciseRealtimeSinceStartup() - startTime) * scrollSpeed);
    blend.SetTexture("overlayTexture", overlayTexture);
    blend.SetTextureScale("overlayTexture", {1, overlayTiling});
    // With a tiling of 4 the offset falls from 1 to -4 and then starts over; at 0.5 lengths a
    // second that takes 10 seconds.
    blend.SetTextureOffset("overlayTexture", {0, 1 - Mathf::Repeat(scrolled, overlayTiling + 1)});
    blend.SetTexture("detailTexture", detailTexture);
    blend.SetFloat("effectAmount", effectAmount);
    blend.SetColor(tint);
    Graphics::Blit(source, accumulationTexture.get(), blend);
    Graphics::Blit(*accumulationTexture, destination);
}
