/*
 * Start makes one copy of the template and hands it to the listed renderers as a shared material.
 * The single SetFloat in Update therefore reaches them together, and the template keeps its own
 * value.
 */
#include "effects/materials/material_float_driver.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(MaterialFloatDriver);

void MaterialFloatDriver::Describe(Schema& schema) {
    schema.Field("value", value);
    schema.Field("propertyName", propertyName).Required();
    schema.Field("renderers", renderers);
    schema.Field("materialTemplate", materialTemplate).Required();
    schema.Method("GetRenderersInChildren", &MaterialFloatDriver::GetRenderersInChildren);
}

void MaterialFloatDriver::GetRenderersInChildren() {
    renderers = GetComponentsInChildren<Renderer>(Search::IncludeInactive);
}

void MaterialFloatDriver::Start() {
    materialInstance = std::make_shared<Material>(*materialTemplate);
    for (const Ref<Renderer>& renderer : renderers) {
        // A null entry is skipped, so the list may have gaps.
        if (renderer) renderer->SetSharedMaterial(materialInstance);
    }
}

void MaterialFloatDriver::Update() { materialInstance->SetFloat(propertyName, value); }
