/*
 * Destroys the whole object behind each listed component, once at the start; without a preset
 * nothing is removed.
 */
#include "effects/quality/quality_object_remover.h"

#include "foundation/display/quality_manager.h"

VELTRANE_COMPONENT(QualityObjectRemover);

void QualityObjectRemover::Describe(Schema& schema) { schema.Field("objects", objects); }

void QualityObjectRemover::Start() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (!preset || preset->decorations) return;
    for (const Ref<Component>& component : objects) {
        // Empty entries are skipped.
        if (component) Destroy(component->GetGameObject());
    }
}
