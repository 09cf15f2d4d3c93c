/*
 * Marks an unwanted object for destruction before announcing it; it still stands until the frame
 * ends.
 */
#include "effects/quality/optional_object_hub.h"

#include "foundation/display/quality_manager.h"

void OptionalObjectHub::Add(GameObject& object) {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    if (preset && !preset->projectedShadows) Destroy(object);
    OnObjectAdded.Raise(object);
}
