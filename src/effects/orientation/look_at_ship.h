#pragma once

#include "platform/scripting.h"

/// Faces a point beside the player's ship, the one steered by touch, as that ship was when it started.
class LookAtShip : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;

private:
    /// From the ship, in the world.
    Vector3 offset;

    Ref<Transform> shipTransform;
};
