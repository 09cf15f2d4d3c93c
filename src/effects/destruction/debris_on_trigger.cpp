/*
 * Answers a trigger contact by comparing the other object's layer with two masks. A debris contact
 * destroys this object, while a hit contact leaves it standing without its spinner and collider.
 * The quality preset decides only whether a prefab is shown, not whether the object reacts.
 */
#include "effects/destruction/debris_on_trigger.h"

#include "effects/scenery/scenery_spinner.h"
#include "foundation/display/quality_manager.h"
#include "platform/physics/collider.h"
#include "world/spawn_root.h"

VELTRANE_COMPONENT(DebrisOnTrigger);

namespace {

/// Presets from this id on show every effect.
constexpr int fullEffectsPreset = 2;

}  // namespace

void DebrisOnTrigger::Describe(Schema& schema) {
    schema.Field("debrisPrefab", debrisPrefab);
    schema.Field("debrisLayers", debrisLayers);
    schema.Field("hitPrefab", hitPrefab);
    schema.Field("hitLayers", hitLayers);
}

bool DebrisOnTrigger::MaySpawn() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    // Without a preset, or from id 2 up, the effect is certain; lower ids get an even chance.
    return !preset || preset->id >= fullEffectsPreset || Random::Value() < 0.5f;
}

void DebrisOnTrigger::OnTriggerEnter(Collider& other) {
    const int layer = other.GetGameObject().GetLayer();
    // Drawn once for each contact, so a layer in both masks shows both prefabs or neither.
    const bool maySpawn = MaySpawn();
    const Vector3 position = GetTransform().GetPosition();
    if (debrisLayers.Contains(layer) && debrisPrefab) {
        if (maySpawn) SpawnRoot::InstantiateObject(debrisPrefab, position, Quaternion::identity);
        Destroy(GetGameObject());
    }
    if (hitLayers.Contains(layer) && hitPrefab) {
        if (maySpawn) SpawnRoot::InstantiateObject(hitPrefab, position, Quaternion::identity);
        if (const Ref<ScenerySpinner> spinner = GetComponent<ScenerySpinner>()) Destroy(spinner);
        if (const Ref<Collider> collider = GetComponent<Collider>()) Destroy(collider);
    }
}
