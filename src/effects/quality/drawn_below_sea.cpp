#include "effects/quality/drawn_below_sea.h"

#include "effects/water/surface_sampling.h"
#include "foundation/display/quality_manager.h"
#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(DrawnBelowSea);

void DrawnBelowSea::Awake() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (!preset || preset->waterLevel != QualityPreset::lightWaterLevel) return;
    GetGameObject().SetLayer(LayerMask::NameToLayer(LayerNames::depths));
    ChooseSampling(preset->waterTextureSize);
}

// The refraction's camera has the main camera's field of view and place, so a unit of the object at its depth spans
// the same share of the texture's height everywhere. The object's mesh is taken to span a unit at its scale of 1.
void DrawnBelowSea::ChooseSampling(int targetHeight) {
    const Ref<Camera> camera = Camera::GetMain();
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!camera || camera->orthographic || !renderer || !renderer->HasMaterial()) return;
    Material& material = *renderer->GetSharedMaterial();
    const Shared<Texture> picture = material.GetMainTexture();
    const Transform& eye = camera->GetTransform();
    const float depth = Vector3::Dot(GetTransform().GetPosition() - eye.GetPosition(), eye.GetForward());
    if (!picture || depth <= 0) return;
    const float pixelsPerUnit = targetHeight / (2 * depth * std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2));
    const Vector2 tiles = material.GetTextureScale(Material::mainTextureProperty);
    const Vector3 size = GetTransform().GetLossyScale();
    const float texelsPerUnit =
        std::max(picture->GetWidth() * std::abs(tiles.x / size.x), picture->GetHeight() * std::abs(tiles.y / size.y));
    material.SetFloat(fullSizeMainTextureProperty, texelsPerUnit < largestFullSizeRatio * pixelsPerUnit ? 1 : 0);
}
