#pragma once

#include "platform/scripting.h"

class BlastProjectile;
class PlayerShipBase;
class UnitBase;

/// The base of every shot: its lifetime, its limits and how it ends. The kinds move it and say what a hit does.
///
/// A shot with a collider hits through trigger contacts. One without tests the player's ships by distance, which is
/// far cheaper, and only such shots are swallowed by blasts.
class ProjectileBase : public Script {
public:
    /// Who fires a shot.
    struct Source {
        bool isPlayer = false;
        /// See WeaponBase::worldSpaceShots.
        bool worldSpace = false;
        /// Given to the shot's own topMargin.
        float topMargin = 0;
    };

    /// Multiplies the speed and the turning of every shot.
    static inline float speedFactor = 1;
    /// The shot, and whether it ended in a hit.
    Event<ProjectileBase&, bool> OnDespawned;

    /// Creates and launches a shot. Unset when there is no prefab.
    static Ref<ProjectileBase> Spawn(Ref<ProjectileBase> prefab, Vector3 position, Vector3 velocity, float damage,
                                     const Source& source);
    /// The blasts that are active, oldest first.
    static const List<Ref<BlastProjectile>>& GetAbsorbers() { return absorbers; }
    /// The unit on the collider's body, if any.
    static Ref<UnitBase> FindUnit(const Collider& collider);

    void Describe(Schema& schema) override;

    /// Where the shot really is. Unless it is in world space, its transform shows that point on the play plane.
    Vector3 GetPosition() const { return worldSpace ? GetTransformPosition() : logicalPosition; }
    void SetPosition(Vector3 position);
    Vector3 GetTransformPosition() const { return GetTransform().GetPosition(); }
    Quaternion GetRotation() const { return GetTransform().GetRotation(); }
    void SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }
    float GetDamage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    void SetTopMargin(float margin) { topMargin = margin; }
    Vector3 GetVelocity() const { return velocity; }
    virtual void SetVelocity(Vector3 value) { velocity = value * speedFactor; }

    /// Starts the shot's clocks, after its velocity is set.
    virtual void Launch();
    /// Cuts a running lifetime down to a moment.
    virtual void ExpireSoon();
    /// Hits the ship if it is within reach.
    void HitShip(Ref<PlayerShipBase> ship);
    /// The shot lasts until the frame ends, and may hit more until then.
    void Despawn(bool hit);

    bool isPlayerShot = false;
    /// The share of the camera's scrolling that is added to the shot's own velocity.
    float cameraCarry = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// `ship` is set when the distance test found the hit.
    virtual void OnHit(Collider& /*collider*/, Ref<PlayerShipBase> /*ship*/) {}

    /// `known`, or else the ship on the collider's object.
    static Ref<PlayerShipBase> FindShip(const Collider& collider, Ref<PlayerShipBase> known);
    /// `own` with the shot's share of the camera's scrolling.
    Vector3 WithCameraCarry(Vector3 own) const;
    /// One frame's flight at this velocity.
    void Advance(Vector3 own) { SetPosition(GetPosition() + WithCameraCarry(own) * Time::GetDeltaTime()); }
    void ShowEffect(int number);

    static inline List<Ref<BlastProjectile>> absorbers;

    // Thousands of shots fly at once, and what each one's Update reads lies together with `isPlayerShot` and
    // `cameraCarry` on one cache line of the script, the one after its base's; what a shot reads only when it is
    // launched or ends lies behind.
    bool worldSpace = false;
    bool dieOutside = true;
    bool absorbable = true;
    /// For the distance tests.
    float radius = 0;
    Vector3 velocity;
    float damage = 0;
    float lifeLeft = 0;
    /// World units beyond the far edge of the play area that still count as inside it, so that the shots of a gun
    /// that fires before it comes into view live: the gun's margin ahead of the view when it fired.
    float topMargin = 0;

private:
    void AttachTrail();
    void CountDownLife(bool isOutside);
    void CountDownGrace();
    void TestShips();
    bool Reaches(const PlayerShipBase& ship) const;
    bool IsAbsorbed() const;

    Vector3 logicalPosition;
    /// Seconds that a shot without a lifetime may still spend outside the play area.
    float graceLeft = 0;
    float areaMargin = 1;
    bool testShipsByDistance = false;

protected:
    /// Seconds; 0 or less means no limit.
    float lifetime = 1;
    // Entries of the object pool, counted from 1; 0 means none.
    int hitEffect = 0;
    int launchEffect = 0;
    int expireEffect = 0;
    /// A prefab or a child of the shot. It lingers after the shot has ended.
    Ref<GameObject> trailPrefab;
    Ref<Transform> trail;
};
