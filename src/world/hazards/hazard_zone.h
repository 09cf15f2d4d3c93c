#pragma once

#include "platform/scripting.h"

class AudioSource;
class ParticleSystem;

/// A trigger volume that drains the ship while it is inside. The component is enabled only for that time.
class HazardZone : public Script {
public:
    void Describe(Schema& schema) override;

    /// Until the ship next enters.
    void Stop();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void Start() override;
    void Update() override;

    virtual void ShowAttack(Transform& victim) = 0;
    virtual void HideAttack() = 0;
    void StopForGood();

    bool zoneDisabled = false;

private:
    Ref<ParticleSystem> hitParticles;
    Ref<AudioSource> loopSource;
    float damagePerSecond = 0;
    /// The object pool's entry; below 0 for none.
    int hitEffectIndex = 6;

    Ref<Transform> target;
};
