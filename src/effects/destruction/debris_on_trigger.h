#pragma once

#include "platform/scene/layer_mask.h"
#include "platform/scripting.h"

/// Scenery that reacts to what touches it, by layer: it breaks into debris and is gone, or it shows a hit and can be
/// hit no more. Weak devices show about half of these effects.
class DebrisOnTrigger : public Script {
public:
    void Describe(Schema& schema) override;
    void OnTriggerEnter(Collider& other) override;

private:
    static bool MaySpawn();

    Ref<GameObject> debrisPrefab;
    LayerMask debrisLayers;
    Ref<GameObject> hitPrefab;
    /// Such a contact also stops the object's ScenerySpinner.
    LayerMask hitLayers;
};
