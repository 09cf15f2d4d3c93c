#pragma once

#include "ship/projectiles/projectile_base.h"

class SphereCollider;

/// A growing sphere that damages each unit it reaches once and swallows enemy shots. It lasts `lifetime` seconds.
class BlastProjectile : public ProjectileBase {
public:
    static inline Event<BlastProjectile&> OnBlastActivated;
    static inline Event<BlastProjectile&> OnBlastDeactivated;

    void Describe(Schema& schema) override;
    void OnTriggerEnter(Collider& other) override;

    /// Call it once the blast is in place. It resets the damage to the prefab's.
    virtual void Activate();
    virtual void Expire();
    /// The blast ends when its scale has grown by this much.
    void SetGrowth(float total) { lifetime = total / growthRate; }

    float GetRadius() const { return blastRadius; }
    float GetRadiusSquared() const { return blastRadius * blastRadius; }
    Vector3 GetCentre() const;

    /// Scale per second.
    float growthRate = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float blastDamage = 30;
    Ref<SphereCollider> sphere;
    float blastRadius = 0;
};
