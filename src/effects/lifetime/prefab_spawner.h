#pragma once

#include "platform/scripting.h"

/// Places a copy of a prefab under itself when it starts.
class PrefabSpawner : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

protected:
    void Start() override;

private:
    Ref<GameObject> prefab;
    /// Otherwise the copy takes the pose that the prefab has.
    bool useOwnPosition = true;
    bool useOwnRotation = true;
    /// The copy's scale is made 1 before it joins the spawner, which then scales it.
    bool resetScale = false;
};
