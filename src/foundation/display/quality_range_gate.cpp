/*
 * Checks the preset's id once, on waking; before any preset is applied the id is 0, which the
 * default range lets through.
 */
#include "foundation/display/quality_range_gate.h"

#include "foundation/display/quality_manager.h"

VELTRANE_COMPONENT(QualityRangeGate);

void QualityRangeGate::Describe(Schema& schema) {
    schema.Field("minimumPresetId", minimumPresetId);
    schema.Field("maximumPresetId", maximumPresetId);
}

void QualityRangeGate::Awake() {
    const int id = QualityManager::GetCurrentPresetId();
    if (id < minimumPresetId || id > maximumPresetId) Destroy(GetGameObject());
}
