#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"
#include "world/pickups/pickup_kind.h"

class ActionList;
class GunBase;
class HitFlash;
class PathSpawner;
class PathSpline;
class ProjectileBase;

/// A place on a unit that gets a gun when the unit is set up.
struct GunMount {
    void Describe(Schema& schema);

    Ref<Transform> anchor;
    /// The gun moves on to the next of these with each shot. Empty means the anchor alone.
    List<Ref<Transform>> muzzles;
    /// Seconds that the first shot is held back.
    Vector2 initialDelayRange;
    /// How far above the screen the gun may open fire.
    float viewMargin = 0;
    Ref<GameObject> gunPrefab;
    /// Without it shots fly straight down the screen.
    bool aimAlongMuzzle = true;
    /// Shots stay at the muzzle's height and travel along with the camera.
    bool fire3D = false;
    Ref<GameObject> animationTarget;
    /// Played in place of each shot; the sequence itself tells the gun to `Fire`.
    Ref<ActionList> muzzleActions;
    /// One sequence serves all muzzles, instead of a copy at each.
    bool sharedActions = false;
    int burstCount = 0;
    float burstPause = 0;
    Ref<ActionList> burstEndActions;

    Ref<GunBase> gun;
};

/// Something that moves from a dying unit onto its wreck.
struct WreckAttachment {
    void Describe(Schema& schema);

    Ref<Transform> item;
    /// The wreck itself unless set.
    Ref<Transform> newParent;
};

enum class PathEndMode { Leave = 0, Stop = 1, Loop = 2, Hold = 3, Restart = 4 };

/// Every enemy and destructible target: its health, its guns, its flight along a path and its death.
class UnitBase : public Script {
    // Every frame's messages read these, so they lie on the script's first lines, which the walk over the scripts asks
    // the cache for ahead of it, and not among the fields that only a hit, a death or a path reads.
    bool moving = false;
    /// This frame's answer.
    std::optional<bool> onScreen;

public:
    /// At the end of the frame of the killing hit.
    static inline Event<UnitBase&> OnUnitKilled;
    static inline Event<UnitBase&> OnUnitActivated;
    static inline Event<PickupKind> OnDropAssigned;
    /// A unit left the level with its drop.
    static inline Event<PickupKind> OnDropEscaped;
    /// Health and maximum health.
    Event<float, float> OnHealthChanged;
    Event<> OnActivated;
    Event<UnitBase&> OnKilled;
    Event<> OnPathFinished;

    void Describe(Schema& schema) override;

    float GetHealth() const { return health; }
    void SetHealth(float value);
    float GetMaxHealth() const { return maxHealth; }
    /// Also fills the health up, without an event.
    void SetMaxHealth(float value) { health = maxHealth = value; }
    bool IsDead() const { return dead; }
    virtual void TakeDamage(float damage);
    virtual void TakeDamageAt(float damage, Vector3 hitPoint);
    /// Kills the unit whatever its health.
    void Kill(Vector3 position);
    void EndInvulnerability() { invulnerable = false; }
    float GetContactDamage() const { return contactDamage; }
    /// Whether the ship rammed the unit to death.
    bool GetFlag() const { return rammed; }
    void SetFlag(bool value) { rammed = value; }
    /// In an earlier run; only for units with `saveKilledFlag`.
    bool WasKilledBefore() const { return killedBefore; }
    Vector3 GetDeathPosition() const { return deathPosition; }
    void ClearWreck();

    // What homing shots go by.
    bool IsTargetable() const { return homingTarget; }
    int GetTargetPriority() const { return targetPriority; }
    /// 0 while the unit cannot be hit.
    float GetTargetableMaxHealth() const;
    float GetHealthAfterIncoming() const { return health - incomingDamage; }
    void RegisterIncoming(ProjectileBase& shot);
    void UnregisterIncoming(ProjectileBase& shot);
    bool IsOnScreen();

    Vector3 GetPosition() const { return GetTransform().GetPosition(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    Ref<Transform> GetBody() const { return body; }
    Ref<Transform> GetHitCenter() const { return hitCenter; }
    Vector3 GetTargetPoint() const;
    Vector3 GetVelocity() const { return velocity; }

    /// Makes the unit the carrier of its wave's bonus.
    void AssignDrop(PickupKind kind);
    /// At the current difficulty.
    int GetCoinValue() const;
    int GetCoinValueScaled(float factor) const;

    /// Scales the unit for the difficulty and mounts its guns.
    virtual void Setup(int difficulty);
    void EnsureSetup();
    void SetGunsActive(bool on);
    /// Switches the guns, and whether the unit can be hit.
    virtual void SetArmed(bool on);

    Ref<PathSpawner> GetSpawner() const { return spawner; }
    void SetSpawner(Ref<PathSpawner> value) { spawner = value; }
    /// Places the unit at the path's start. The spawner must be set first.
    void SetPath(Shared<PathSpline> value);
    void StartMoving() { moving = true; }
    /// Both curves run over the path from 0 to 1. One without keys is ignored.
    void SetRollCurve(const AnimationCurve& curve, float scale);
    void SetHeaveCurve(const AnimationCurve& curve);
    /// `share` is a fraction of the whole path.
    Vector3 GetPathPointAhead(float share) const;
    /// The unit escapes, and its drop with it.
    virtual void EndPath();
    /// The unit escapes without reporting its drop as lost.
    void LeavePath();

    void OnDrawGizmos() override;

    // What the unit is worth.
    int scorePoints = 0;
    int coinValue = 1;
    float coinScatter = 1;
    bool hasDrop = false;
    PickupKind dropKind = PickupKind::None;
    /// No enemy: it counts for neither kills nor the chain, and blasts that are already there spare it.
    bool neutral = false;
    /// Remembers across runs, under `unitId`, that the unit was destroyed.
    bool saveKilledFlag = false;
    List<GunMount> gunMounts;

    // A spawner sets these before it hands over the path.
    /// World units a second.
    float speed = 1;
    float pathStartDelay = 0;
    PathEndMode pathEndMode = PathEndMode::Leave;
    /// Switched on at the end of the path.
    Ref<GameObject> pathEndObject;
    bool bankAlongPath = false;
    bool keepRotation = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { onScreen.reset(); }

    virtual void OnPathRestart() {}
    virtual void Die(bool byDamage, Vector3 position);

    void SetHittable(bool on);
    static void DrawMarker(const Transform& point, float radius);

    float health = 10;
    float maxHealth = 10;
    Ref<GameObject> explosionPrefab;
    /// Replaces the explosion, and shakes no camera.
    Ref<GameObject> deathEffectPrefab;
    /// An inactive child that is left behind.
    Ref<GameObject> wreck;
    Ref<PathSpawner> spawner;
    Shared<PathSpline> path;

private:
    void RollForWreck();
    void IgnoreActiveBlasts();
    void UseCheapExplosion();
    float GetFireRate(int difficulty) const;
    void MountGun(GunMount& mount, float interval, float damageFactor);
    void OnEndlessDifficultyChanged(float difficulty);

    /// True when the hit kills.
    bool Absorb(float damage);
    Vector3 GetCentre() const;
    Vector3 GetDefaultDeathPosition() const;
    Routine DeathRoutine();
    void ReleaseDrop();
    void ShowDeathEffect();
    void AnnounceDeath();
    void ReleaseWreck();
    void MoveAttachments();

    void FacePath();
    void PoseBody();
    void UpdateHeading(Vector3 moved, float seconds);
    void ReachPathEnd();
    void Escape();

    /// The visible model, which rolls and heaves along a path.
    Ref<Transform> body;
    Ref<Transform> hitCenter;
    /// The ship takes 30 times this in each second of contact.
    float contactDamage = 10;
    // Shots a minute, for each gun.
    float fireRateEasy = 1;
    float fireRateNormal = 1;
    float fireRateHard = 1;
    std::string unitId = "unit";
    bool homingTarget = true;
    int targetPriority = 10;
    /// Seconds.
    float startInvulnerability = 1;

    Ref<GameObject> lowQualityExplosion;
    int shakeLevel = 0;
    bool dieAtHitPoint = false;
    Ref<Transform> effectPoint;
    bool effectFollowsBody = false;
    /// The wreck is left only with `wreckChance`, and a unit that will leave it dies of its first hit.
    bool useWreckChance = false;
    float wreckChance = 1;
    float wreckShrink = 0;
    List<WreckAttachment> wreckAttachments;

    bool setUpDone = false;
    bool invulnerable = false;
    bool oneHit = false;
    bool dead = false;
    bool rammed = false;
    bool killedBefore = false;
    bool dropAssigned = false;
    List<Ref<ProjectileBase>> incoming;
    float incomingDamage = 0;
    Ref<HitFlash> hitFlash;
    Vector3 deathPosition;

    float pathPosition = 0;
    AnimationCurve rollCurve;
    float rollScale = 1;
    AnimationCurve heaveCurve;
    float heaveOffset = 0;
    Vector3 bodyBasePosition;
    /// The heading at the unit's own speed.
    Vector3 velocity;
    /// The last frame's real movement, scrolling included.
    Vector3 pathVelocity;
};
