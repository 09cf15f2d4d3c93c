#include "effects/quality/drawn_below_sea.h"

#include "foundation/display/quality_manager.h"
#include "foundation/names.h"

VELTRANE_COMPONENT(DrawnBelowSea);

void DrawnBelowSea::Awake() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (!preset || preset->waterLevel != QualityPreset::lightWaterLevel) return;
    GetGameObject().SetLayer(LayerMask::NameToLayer(LayerNames::depths));
}
