#pragma once

#include "ship/projectiles/projectile_base.h"

class ParticleSystem;
class SoundEmitter;

/// A beam that its weapon keeps, moves, opens and closes. Its damage is per second.
/// Its Animation has the clips "open" and "close", and the latter calls OnClosed at its end.
class BeamProjectile : public ProjectileBase {
public:
    void Describe(Schema& schema) override;
    void OnTriggerStay(Collider& other) override;

    void Open();
    void Close();

    // For animation events.
    void OnClosed();
    void EnableEmitter(int index);
    void DisableEmitter(int index);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    /// Driven by the clips.
    float soundVolume = 0;
    List<Ref<ParticleSystem>> emitters;
    Ref<SoundEmitter> sound;
    float frameDamage = 0;
};
