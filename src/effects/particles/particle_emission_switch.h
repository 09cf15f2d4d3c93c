#pragma once

#include "platform/scripting.h"

class ParticleSystem;
class PlayerShipBase;

/// Makes the particles of its object enemy bullets: they hurt the ships and are swallowed by blasts.
/// It runs only while it emits or its particles are in sight.
class ParticleEmissionSwitch : public Script {
public:
    void Describe(Schema& schema) override;

    void SetEmitting(bool on);
    bool IsEmitting() const { return emitting; }

    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(emitting); }

protected:
    void Start() override;
    void LateUpdate() override { TestParticles(); }

private:
    struct Hits {
        int count = 0;
        Vector3 lastPoint;
    };

    /// Ends the particles that reach a ship or a blast, and hurts the ships that they reached.
    void TestParticles();
    /// An exploded ship is passed through, and a revived one hit again.
    static bool IsTarget(const Ref<PlayerShipBase>& ship);

    float damagePerParticle = 0;
    /// Around a ship's centre.
    float hitRadius = 0;
    /// An entry of the object pool, counted from 0.
    int hitEffectIndex = -1;
    // The systems whose emission is switched. The first two are also given their lifetime.
    Ref<ParticleSystem> mainSystem;
    Ref<ParticleSystem> secondSystem;
    List<Ref<ParticleSystem>> moreSystems;
    float lifetimeAltLayout = 2;
    float lifetimeNormal = 2;

    Ref<ParticleSystem> ownSystem;
    bool emitting = false;
};
