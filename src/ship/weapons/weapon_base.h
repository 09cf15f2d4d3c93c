#pragma once

#include "platform/scripting.h"

class ActionList;
class ProjectileBase;
class SoundEmitter;

/// The base of everything that fires shots: the ship's weapons and the guns on units. It never fires by itself; its
/// kinds decide when to, and what a volley is. It switches itself off when the level ends.
class WeaponBase : public Script {
public:
    void Describe(Schema& schema) override;

    virtual void SetStartDelay(float delay) { fireTimer = -delay; }
    virtual void SetBurst(int count, float pause);
    virtual void SetFireInterval(float interval) { fireInterval = interval; }
    float GetFireInterval() const { return fireInterval; }
    void SetFactor(float value) { factor = value; }
    void SetShotTopMargin(float margin) { shotTopMargin = margin; }

    /// One volley. The base only plays the fire sound.
    virtual void Fire();
    /// Runs after a volley.
    virtual void OnFired() {}
    virtual void OnOwnerKilled() {}
    virtual bool IsPlayerWeapon() const { return false; }
    virtual float GetDamage() const { return 0; }

    /// Fires the weapon's own shot with its own damage.
    Ref<ProjectileBase> FireProjectile(Vector3 position, Vector3 velocity);
    /// The shot flies parallel to the play plane, at the velocity's full length. Unset when there is no prefab.
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Vector3 position, Vector3 velocity, float damage);

protected:
    void Awake() override;

    /// The run was lost.
    virtual void HandleLevelCompleted();
    virtual void HandleLevelWon();

    /// `own`, or straight down the screen for a weapon that does not use its own rotation.
    Quaternion GetAim(Quaternion own) const { return useOwnRotation ? own : Quaternion::Euler(0, 180, 0); }

    bool useOwnRotation = true;
    /// The muzzle effect stays at the muzzle's height, and enemy shots travel along with the camera.
    bool worldSpaceShots = false;
    Vector2 pitchRange{1, 1};
    Vector2 volumeRange{1, 1};
    Ref<ProjectileBase> projectilePrefab;
    /// Seconds between volleys.
    float fireInterval = 0;
    /// Seconds gathered towards the next volley; below 0 it is a start delay.
    float fireTimer = 1;
    /// Scales the damage, in the kinds that use it.
    float factor = 1;
    Ref<SoundEmitter> fireSound;
    /// How far beyond the top of the play area the shots may be.
    float shotTopMargin = 0;
    /// Volleys in a burst; 0 or less means no bursts.
    int burstCount = 0;
    int burstLeft = 0;
    float burstPause = 0;
    float burstTimer = 0;
    /// Played by unit guns at the end of a burst.
    Ref<ActionList> actionList;

private:
    void SwitchOff();
};
