#pragma once

#include "world/guns/gun_base.h"

class ParticleEmissionSwitch;

/// A gun whose shot is a stream of particles: on for `emitDuration`, then off for the fire interval.
class EmitterGunBase : public GunBase {
public:
    void Describe(Schema& schema) override;
    void Fire() override;
    /// The gun outlives its unit, so that its particles can finish.
    void OnOwnerKilled() override;

protected:
    void Start() override;
    void HandleLevelCompleted() override;
    void HandleLevelWon() override;

    virtual void SetEmitting(bool on);
    virtual void EndEmission();
    void StepEmission();
    void FollowMuzzle();

private:
    void TryStartEmission();
    void AimBeam();

    Ref<ParticleEmissionSwitch> emitter;
    float emitDuration = 2;
    /// Already set while a muzzle sequence leads up to the emission.
    bool emitting = false;
};

/// One stream, in bursts.
class EmitterGun : public EmitterGunBase {
public:
    void Describe(Schema& schema) override;
    void OnOwnerKilled() override;

    void StopEmitting() { EndEmission(); }
    void TryResume();

protected:
    void Update() override;
    void SetEmitting(bool on) override;
    void EndEmission() override;
    virtual bool StopsClipWithOwner() const { return stopClipOnOwnerDeath; }

private:
    enum class Phase { Waiting = 0, Firing = 1, Pausing = 2 };

    bool stopClipOnOwnerDeath = false;
    Phase phase = Phase::Waiting;
};

/// An emitter gun whose sound loops, and so must always be stopped when the unit dies.
class LoopingEmitterGun : public EmitterGun {
protected:
    bool StopsClipWithOwner() const override { return true; }
};

/// Several streams at once. It knows no bursts.
class MultiEmitterGun : public EmitterGunBase {
public:
    void Describe(Schema& schema) override;

protected:
    void Update() override { StepEmission(); }
    void SetEmitting(bool on) override;

private:
    List<Ref<ParticleEmissionSwitch>> extraEmitters;
};
