/*
 * Checks the preset once, at the start; with no preset the object stays.
 */
#include "effects/quality/quality_gate.h"

#include "foundation/display/quality_manager.h"

VELTRANE_COMPONENT(QualityGate);

void QualityGate::Start() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (preset && !preset->optionalEffects) Destroy(GetGameObject());
}
