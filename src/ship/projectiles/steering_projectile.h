#pragma once

#include "ship/projectiles/projectile_base.h"

/// A shot that turns towards a target: a unit it picks itself, or, for an enemy shot, the main ship for a while.
/// It ends by its lifetime or a hit, never by leaving the play area.
class SteeringProjectile : public ProjectileBase {
public:
    void Describe(Schema& schema) override;
    void Launch() override;
    void OnTriggerEnter(Collider& other) override { OnHit(other, nullptr); }
    Ref<UnitBase> GetTargetUnit() const { return targetUnit; }
    /// From a weapon's pattern or a parent shot.
    template <class Model>
    void TakeFlightFrom(const Model& model) {
        minSpeed = model.minSpeed;
        maxSpeed = model.maxSpeed;
        turnRamp = model.turnRamp;
        maxTurn = model.maxTurn;
    }

    // A weapon may change these on a shot it has just fired.
    float minSpeed = 0;
    /// Also the speed that the shot settles at.
    float maxSpeed = 0;
    /// Above 1 the shot speeds up towards `maxSpeed`; otherwise it slows down towards it.
    float accelBase = 0;
    /// What the turn rate gains in a second. Turn rates are degrees per sixtieth of a second.
    float turnRamp = 0;
    float maxTurn = 0;

protected:
    void Start() override;

    /// Called for player shots that have no target.
    virtual void FindTarget() = 0;

    void SetTarget(UnitBase& unit);
    /// Looks for a target a few times a second while there is none. True when it has just looked.
    bool SearchIfDue();
    void Steer();
    float Accelerate(float speed) const;
    void FaceTravel();

    /// Seconds for which an enemy shot follows the ship.
    float lockTime = 1;
    float initialTurn = 0;

    Ref<Transform> target;
    Ref<UnitBase> targetUnit;
    float turnRate = 0;
    /// The share of its speed that the shot gains or loses in a second.
    float acceleration = 0;
    float lockTimer = 0;
    float retargetTimer = 0;

private:
    Vector3 TurnTowardsTarget(Vector3 direction);
};
