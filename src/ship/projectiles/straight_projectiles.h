#pragma once

#include "ship/projectiles/projectile_base.h"

/// Flies along its velocity and ends at the first thing it touches.
class StraightProjectile : public ProjectileBase {
public:
    void OnTriggerEnter(Collider& other) override { OnHit(other, nullptr); }

protected:
    void Update() override;
    void OnHit(Collider& collider, Ref<PlayerShipBase> ship) override;

    /// Overwhelmed: the target is a unit that died, or had less health than the shot has damage.
    enum class Outcome { NoTarget, Stopped, Overwhelmed };

    /// Deals the damage, and shows the hit effect on a target that survives.
    Outcome Strike(Collider& collider, Ref<PlayerShipBase> ship);

private:
    Outcome StrikeBody(Collider& collider);
    Outcome StrikeShip(Ref<PlayerShipBase> ship);
};

/// A straight shot that takes only its direction from the weapon; its speed follows a curve.
class CurveSpeedProjectile : public StraightProjectile {
public:
    void Describe(Schema& schema) override;
    void SetVelocity(Vector3 value) override;

protected:
    void Update() override;

private:
    /// From `startSpeed` at 0 to `endSpeed` at 1, over `duration` seconds.
    AnimationCurve speedCurve;
    float duration = 1;
    float startSpeed = 0;
    float endSpeed = 4;
    float elapsed = 0;
    Vector3 direction;
};

/// A straight shot that flies on, undiminished, through the units it kills.
class PiercingProjectile : public StraightProjectile {
protected:
    void OnHit(Collider& collider, Ref<PlayerShipBase> ship) override;
};
