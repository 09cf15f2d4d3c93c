#pragma once

#include "ship/weapons/weapon_base.h"

class ParticleSystem;
class UnitBase;
struct GunMount;

enum class MuzzleParticleMode { SwitchEmission = 0, PlayOnce = 1 };

/// A gun on a unit. It keeps the clock and the bursts, fires only in view and walks through the muzzles;
/// its kinds say what one shot is.
class GunBase : public WeaponBase {
public:
    void Describe(Schema& schema) override;

    /// Takes over the muzzles, aim, burst and sequences of the mount.
    void Configure(const GunMount& mount);
    void SubscribeToOwner(UnitBase& unit);
    /// With the difficulty's factor once the gun has started.
    float GetShotSpeed() const { return aimShotSpeed; }
    /// Asks the cache for what a turret's aim reads of the gun.
    [[gnu::always_inline]] void PrefetchShotSpeed() const { __builtin_prefetch(&aimShotSpeed); }
    float GetDamage() const override { return baseDamage * factor; }

    /// The sounds, the step to the next muzzle and the burst count, which every kind begins with.
    void Fire() override;
    /// Plays the mount's animation.
    void OnFired() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayClip();
    void CountBurstShot();
    /// Runs the pause between bursts, so ask once a frame.
    bool BurstReady();
    bool IsInView(bool useScrollPlanes);
    void SetMuzzleParticles(bool on);
    /// Fires, or plays the muzzle sequence that will.
    void PullTrigger();
    void PlayMuzzleActions();
    Vector3 GetShotVelocity(Quaternion aim) const { return aim * (Vector3::forward * shotSpeed); }

    /// A shot prefab, or a shot among the gun's children.
    Ref<GameObject> shotTemplate;
    float shotSpeed = 0;
    float baseDamage = 0;
    /// A sound prefab.
    Ref<GameObject> fireClip;
    Ref<ParticleSystem> muzzleParticles;

    Ref<GameObject> animationTarget;
    Ref<ActionList> muzzleActions;
    List<Ref<Transform>> muzzles;
    float aimShotSpeed = 1;
    /// The pose at the start of the frame, before a shot moves the gun to its next muzzle.
    Vector3 firePosition;
    Quaternion fireRotation;
    /// False while a muzzle sequence runs.
    bool ready = false;

private:
    void PrepareMuzzleActions();
    void SelectMuzzle(int index);
    void SetReady() { ready = true; }

    bool alwaysInView = false;
    MuzzleParticleMode particleMode = MuzzleParticleMode::SwitchEmission;

    bool sharedActions = false;
    List<Ref<ActionList>> perMuzzleActions;
    int currentMuzzle = 0;
};
