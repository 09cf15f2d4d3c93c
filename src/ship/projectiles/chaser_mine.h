#pragma once

#include "ship/projectiles/projectile_base.h"

/// Placed in a level, not fired: it closes in on a player who is inside its trigger, and strikes within `radius`.
/// Its `hitEffect` counts from 0, and a negative one means none.
class ChaserMine : public ProjectileBase {
public:
    void Describe(Schema& schema) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Strike();

    /// The speed at a distance of one unit; it grows as the gap closes.
    float chaseSpeed = 0;
    Ref<Transform> target;
};
