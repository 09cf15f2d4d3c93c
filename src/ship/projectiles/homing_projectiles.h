#pragma once

#include "ship/projectiles/steering_projectile.h"

/// What the three homing kinds share. They differ in how they choose a target.
class HomingProjectileBase : public SteeringProjectile {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;
    void Update() override;
    void OnHit(Collider& collider, Ref<PlayerShipBase> ship) override;

    void FindTarget() override;
    virtual bool IsCandidate(UnitBase& unit) const;
    /// Than the present one: of a higher priority, or else tougher.
    virtual bool IsBetterTarget(UnitBase& unit) const;
    virtual void OnSearchFailed();
    virtual void Randomize();
    void Vary(float& value) const { value *= Random::Range(1 - spread, 1 + spread); }

private:
    void Spin();
    void Home();

    /// Each shot's tuning varies by the share `spread`.
    bool randomize = false;
    float spread = 0;
    /// The shot circles instead of homing, by up to `turnRamp` times `spread` degrees a frame.
    bool spinMode = false;
    /// The chance in each frame that the circling changes direction.
    float flipChance = 0;
};

/// Reserves its damage on its target, so that a volley spreads over several units. It never stops searching.
class HomingProjectile : public HomingProjectileBase {
public:
    /// On screen, targetable, and with an aim point that is showing.
    static bool CanTarget(UnitBase& unit);

protected:
    void Start() override;
    void FindTarget() override;
    bool IsBetterTarget(UnitBase& unit) const override;
    void OnSearchFailed() override {}
    void Randomize() override;

private:
    void ReleaseReserve();
};

/// Searches once, and soon expires if it finds nothing.
class SeekerProjectile : public HomingProjectileBase {};

/// A seeker that splits into a fan of shots, which share its damage.
class ClusterProjectile : public HomingProjectileBase {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override;
    bool IsCandidate(UnitBase& unit) const override;

private:
    void Split();
    void SpawnChild(Vector3 direction);

    /// Seconds until the split.
    float splitTimer = 0;
    int childCount = 0;
    /// The fan's width in degrees.
    float splitSpread = 120;
    Ref<SteeringProjectile> childPrefab;
};
