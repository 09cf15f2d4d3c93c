#pragma once

#include "ship/projectiles/steering_projectile.h"

/// An enemy missile that climbs to the play plane and then homes. It does no damage, but jams the ship's weapons.
class StagedMissile : public SteeringProjectile {
public:
    void Describe(Schema& schema) override;
    void Launch() override;
    void Detonate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnHit(Collider& collider, Ref<PlayerShipBase> ship) override;
    void FindTarget() override;

private:
    enum class Stage { Unlaunched = 0, Ascent = 1, Homing = 2 };

    void Ascend();
    void Home();

    /// Seconds until the ship fires again; 0 or less leaves its weapons off.
    float firingBlockTime = -1;
    float ascentSpeed = 1;
    Stage stage = Stage::Unlaunched;
};
