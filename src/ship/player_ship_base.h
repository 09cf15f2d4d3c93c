#pragma once

#include "foundation/game_state.h"
#include "platform/core/ordered_map.h"
#include "platform/scripting.h"
#include "progression/upgrades/upgrade_kind.h"
#include "tween/spring_value.h"

class Card;
class ChargeGlow;
class ChargeWeapon;
class HealthPickup;
class HullAddon;
class LevelledWeaponBase;
class Magnet;
class Material;
class ParticleSystem;
class PickupBase;
class ProjectileBase;
class Renderer;
class ShipAddon;
class SpecialWeapon;
class SphereCollider;
class UnitBase;

enum class ShipState {
    Idle = 0,
    Hover = 1,
    Approach = 2,
    Controlled = 3,
    /// Steered but safe, for a while after a revival.
    Entry = 4,
    Exploded = 5,
    Leaving = 6,
    Sweep = 7,
    Reserved = 9,
    Charging = 10,
    /// Changing cards in the menu.
    Showcase = 11,
    WingmanWaiting = 12,
    WingmanFlying = 13,
    /// SetState never leaves it.
    Locked = 14,
};

/// What a hard press does. Bit 0 switches it on. The ship itself acts on Charge only.
enum class PressureMode { None = 0, Charge = 1, Shield = 3, Beam = 5, Blast = 9 };

/// The keys that the ship's weapons carry.
namespace EquipmentKeys {

inline constexpr int mainGun = 1;
inline constexpr int secondGun = 2;
inline constexpr int beam = 4;
inline constexpr int sideWeapon = 5;
inline constexpr int blast = 8;

}  // namespace EquipmentKeys

struct EquipmentSlot {
    Ref<LevelledWeaponBase> prefab;
    Ref<Transform> mount;

    void Describe(Schema& schema);
};

/// The ship that the player flies, and the base of the wingmen and the scripted ships. It is a child of the camera
/// rig, and its steering target and velocity are in the rig's frame.
class PlayerShipBase : public Script {
public:
    /// The ship that the player flies; dead between levels.
    static inline Ref<PlayerShipBase> mainShip;
    static inline Ref<PlayerShipBase> secondShip;
    /// Every ship that has not exploded, wingmen included.
    static inline List<Ref<PlayerShipBase>> ships;

    /// With the health fraction, which extra health takes above 1.
    static inline Event<PlayerShipBase&, float> OnHealthChanged;
    static inline Event<PlayerShipBase&> OnShipRegistered;
    static inline Event<PlayerShipBase&> OnShipExploded;
    /// The main ship survived a hit.
    static inline Event<PlayerShipBase&> OnShipDamaged;
    /// Any pickup, with the stars it gave and the new balance.
    static inline Event<PickupBase&, int, int> OnPickupCollected;
    static inline Event<> OnControlStarted;
    /// Whether firing is on, and whether the weapons-off marker shows.
    static inline Event<bool, bool> OnFiringEnabledChanged;
    static inline Event<Ref<ShipAddon>, Vector3> OnShieldHit;
    /// With the equipment key.
    static inline Event<int> OnWeaponLevelUp;
    static inline Event<PressureMode> OnPressureModeChanged;
    static inline Event<> OnShowcaseSettled;
    static inline Event<> OnShowcaseCardChanged;
    static inline Event<PlayerShipBase&> OnHardPressStarted;
    static inline Event<PlayerShipBase&> OnHardPressEnded;

    /// Whether the main weapons now fire, which is also when a charge may start.
    Event<bool> OnChargeAvailableChanged;
    /// With the state that was asked for, even when the ship is locked.
    Event<ShipState> OnStateChanged;

    void Describe(Schema& schema) override;
    void Register();

    // Flight.

    ShipState GetState() const { return state; }
    void SetState(ShipState newState);
    /// Ignores the lock and raises nothing.
    void SetStateRaw(ShipState newState) { state = newState; }
    bool IsHovering() const { return state == ShipState::Hover; }
    bool IsUnderControl() const { return state == ShipState::Controlled; }
    bool IsInStateNine() const { return state == ShipState::Reserved; }
    /// Just revived, or exploded.
    bool IsEnteringOrLeaving() const { return state == ShipState::Entry || state == ShipState::Exploded; }

    Vector3 GetPosition() const { return GetTransform().GetPosition(); }
    Ref<Transform> GetModel() const { return model; }
    /// 0 at the hover height and 1 on the play plane.
    float GetAltitudeFactor() const { return 1 - Mathf::Clamp01(std::abs(GetPosition().y) / hoverHeight); }
    void SetHoverOffsetX(float x) { hoverOffset.x = x; }
    /// Keeps a point of the rig's frame where the whole ship shows: on the screen and above the HUD's bar.
    Vector3 ClampToPlayArea(Vector3 point) const;

    /// Equips the ship and hands it to the player a second later.
    virtual void PrepareForLevel();
    void BeginApproach();
    void StartControl();
    /// The run was won: the ship flies off the top of the screen.
    virtual void Leave();
    /// The run was lost.
    virtual void Deactivate();
    virtual void Hide();
    /// Flies out to one side and comes back from the other with the next card; reversed, with the previous one.
    void EnterShowcase() { BeginShowcase(true); }
    void EnterShowcaseReversed() { BeginShowcase(false); }

    // Steering.

    ControlMode GetControlMode() const { return controlMode; }
    /// The ship flies to the sum of these two.
    Vector3 GetTarget() const { return target; }
    Vector3 GetOffset() const { return offset; }
    /// Units a second, in the rig's frame.
    Vector3 GetVelocity() const { return velocity; }
    /// What the ship's glide to its target is capped at, in units a second.
    float GetMaxSpeed() const { return maxSpeed; }
    /// About the seconds the ship takes to reach its target.
    float GetSmoothTime() const { return smoothTime; }
    virtual void BindTouchInput();
    virtual void UnbindTouchInput();
    /// Lets a finger that is already down steer, unless one does.
    void AcquireFirstTouch();
    void SuspendControl();

    // Health.

    float GetHealth() const { return health; }
    float GetMaxHealth() const { return maxHealth; }
    float GetHealthFraction() const { return health / maxHealth; }
    bool IsHealthFull() const { return health >= maxHealth + extraHealth; }
    void SetHealth(float value);

    Vector3 GetHitCentre() const { return hitCentre; }
    float GetHitRadius() const { return hitRadius; }
    Ref<SphereCollider> GetHitSphere() const { return hitSphere; }
    virtual bool IgnoresShots() const { return false; }
    /// `shieldPass` is the share of the damage that gets through a raised shield.
    void TakeDamage(float amount, Vector3 hitPosition, float shieldPass = 0);
    void TakeShot(Ref<ProjectileBase> shot);
    bool IsShieldUp() const { return isShieldUp; }
    Ref<ShipAddon> GetShield() const { return shield; }
    bool IsDamageSuspended() const { return isDamageSuspended; }
    void SuspendDamage() { isDamageSuspended = true; }
    void ResumeDamage() { isDamageSuspended = false; }
    virtual void Explode();
    /// Brings the ship back after `delay` seconds. It cannot be hurt for `entryTime` seconds from now.
    Routine Revive(float entryTime, float delay);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Firing and charging.

    bool IsFiringEnabled() const { return isFiringEnabled; }
    /// With the marker and a delay above 0, firing comes back by itself.
    void SetFiringEnabled(bool enable, bool showMarker = false, float reenableDelay = -1);
    void EnableFiring() { SetFiringEnabled(true); }
    void EnableFiringAgain() { EnableFiring(); }
    void DisableFiring() { SetFiringEnabled(false); }
    void DisableFiringWithMarker() { SetFiringEnabled(false, true); }
    void SetFiringBlocked(bool blocked) { isFiringBlocked = blocked; }
    bool CanCharge() const;
    /// Also holds or releases the main weapons.
    void SetChargeEnabled(bool allowed);

    // The hard-press setting, which is saved and belongs to no one ship.

    /// None on a device that senses no pressure.
    static PressureMode GetPressureMode();
    static void SetPressureMode(PressureMode mode);
    static bool IsPressureEnabled();
    static void SetPressureEnabled(bool on);
    /// These step to the next action that the player owns.
    static void NextPressureMode() { StepPressureMode(1); }
    static void PreviousPressureMode() { StepPressureMode(-1); }
    static bool IsAnyPressureOptionAvailable();

    // Equipment.

    /// Throws when the ship has no weapon with this key.
    LevelledWeaponBase& GetEquipment(int key) const;
    Ref<LevelledWeaponBase> FindEquipment(int key) const;
    void SetEquipmentLevelFraction(int key, float fraction);
    /// Power levels counted from 1, as the HUD shows them.
    int GetMainGunLevel() const;
    int GetSideWeaponLevel() const;
    void LevelUpMainWeapons();
    void LevelUpWeapon5();
    void HideMainGuns();
    void ShowMainGuns();
    /// Takes the power-ups of this run from the main ship's main gun and side weapon.
    static void ResetEquipmentLevels();
    virtual void ApplyActiveCardLook();

    /// The balance when the ship woke.
    int GetStartStars() const { return startStars; }
    // The upgrade levels of beam, shield and blast that this run is flown with.
    int GetLevelU5() const { return levelU5; }
    int GetLevelU6() const { return levelU6; }
    int GetLevelU7() const { return levelU7; }
    void SetLevelU5(int level) { levelU5 = level; }
    void SetLevelU6(int level) { levelU6 = level; }
    void SetLevelU7(int level) { levelU7 = level; }
    bool IsLevelU7Owned() const { return levelU7 >= 0; }
    /// The shield.
    bool HasUpgradeE() const { return levelU6 >= 0; }
    /// The second gun.
    static bool HasUpgradeA();
    /// The beam.
    static bool HasUpgradeB();
    /// The side weapon.
    static bool HasUpgradeC();
    /// The main gun.
    static bool HasUpgradeD();
    static bool IsMagnetAvailable();

    static bool HasLethalSaveItem();
    static float GetLethalSaveChance();
    static float GetLethalSaveShieldTime();
    static bool HasRegenItem();
    static float GetRegenRate();
    static float GetSpeedItemFactor();
    /// The power-ups that the main guns begin a run with.
    static int GetStartWeaponLevel();

protected:
    static constexpr float hoverHeight = 5;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// What a frame does before the hit sphere and the contacts are brought up to date.
    void UpdateFlight();
    void Init();
    /// The weapons begin hidden and not firing.
    void MountWeapons();
    virtual void SetupWeapons();
    virtual void SetupAddons();
    virtual void ApplyCardLook(const Card& card);
    /// From 0, intact, to 1, wrecked.
    virtual void ApplyDamageLook(float damage);
    /// A shield pickup equips the shield.
    virtual void OnShipPickupC();
    void ApplyStartLevels();
    void ApplyMipBias();
    static void Sharpen(const Renderer& renderer, bool isPixelMode);
    /// Shows the weapon at this upgrade level, or hides it when that is 0 or less.
    void SetFixedEquipmentLevel(int key, int level);
    void InstallMagnet(int level);
    void UpgradeEquipment();
    float GetUnboostedSpeed() const;

    void SteerByAxis(float forward, float sideways) { MoveTargetByAxis({sideways, forward, 0}); }
    void RefreshHitSphere();
    void ApplyContactDamage();
    /// Hides the ship and leaves an explosion in its place.
    GameObject& BreakApart(int shakePreset);

    Ref<Transform> model;
    List<Ref<Renderer>> renderers;
    /// How far the hull reaches behind the ship's middle, in world units; measured from the renderers at start.
    float hullReach = 0;
    /// How far the hull reaches to either side of the ship's middle, in world units; measured with hullReach.
    float hullHalfWidth = 0;
    Ref<ShipAddon> shieldPrefab;
    /// The health of a wingman, which has no hull.
    float baseHealth = 11;

    float maxHealth = 11;
    float health = 11;
    /// Units a second at 60 frames a second.
    float maxSpeed = 6;
    Vector3 velocity;
    Vector3 hoverOffset;
    bool isLethalSaveUsed = false;

private:
    static constexpr int noFinger = -1;

    void Subscribe();
    void FitSteeringToScreen();
    /// The gameplay camera stands further back on a narrow screen, and the hover point with it.
    void FitHoverToCamera();

    void Move();
    Vector3 GetHoverPoint() const;
    void UpdateHover();
    void UpdateApproach();
    void MoveUnderControl();
    void UpdateEntry();
    void UpdateLeaving();
    void UpdateSweep();
    void UpdateShowcase();
    void BeginShowcase(bool toNextCard);
    void SwitchShowcaseCard();
    void GlideTo(Vector3 goal, float speedCap);
    void StepBank(float bankTarget, float extraDamping = 0);
    void ShowBank(float limit);
    void FeedExhaust();
    void EndSteering();

    Vector3 ScreenToPlayPlane(float x, float y);
    /// Where the pointer is on the play plane, seen from the rig's position.
    Vector3 LocatePointer(int pointer);
    void OnTouchDown(int pointer);
    void OnTouchDownAbsolute(int pointer);
    void OnTouchDownRelative(int pointer);
    void OnTouchHeld(int pointer);
    void OnTouchUp(int pointer);
    void TakeButtonTouch(int pointer, Ref<PlayerShipBase> ship);
    void MoveTargetByAxis(Vector3 input);
    void ApplyControlMode(ControlMode mode);

    void DecayOverHealth();
    bool CanBeHurt() const;
    void SurviveHit(float amount);
    bool TryLethalSave();
    void DieOfHit();
    void VibrateOnce(bool isFelt);
    Ref<UnitBase> FindContact(const Collider& other) const;
    void Ram(UnitBase& unit);
    void DropAtDeath() const;

    static void StepPressureMode(int step);
    void UpdateHardPress();
    bool IsTwoFingerCharge() const;
    void UpdateChargeInput();
    void HoldCharge();
    void ReleaseCharge();
    void UpdateCharging();
    Routine ReenableFiring(float delay);

    /// A weapon that is not owned is hidden.
    void SetEquipmentLevel(int key, UpgradeKind kind, int level);
    void SetupRegeneration();
    void CreateShield(int level);
    void SetupHull();
    void OnCoinPickup(PickupBase& pickup);
    void OnHealthPickup(HealthPickup& pickup, Ref<PlayerShipBase> collector);
    void UpgradeSideWeapon();
    void OnShieldRaised(Ref<PlayerShipBase> ship);
    void OnShieldLowered();
    void OnSpecialWeaponStarted() { SetChargeEnabled(false); }
    void OnSpecialWeaponStopped() { SetChargeEnabled(true); }

    /// For development; ignored in the released game.
    bool isInvulnerable = false;
    /// The z of the hover point.
    float startDepth = -1;
    Ref<ChargeGlow> chargeGlow;
    float smoothTime = 0.2f;
    float chargeSlowdownPower = 8;
    List<EquipmentSlot> equipmentSlots;
    Ref<GameObject> explosionPrefab;
    Ref<GameObject> weaponsOffMarker;
    List<Ref<ParticleSystem>> exhaustParticles;
    /// Restarted when the showcase ship jumps sides, so that they draw no trail across the screen.
    List<Ref<ParticleSystem>> showcaseEffects;
    float baseSpeed = 6;
    Ref<SphereCollider> hitSphere;
    Ref<Magnet> magnetPrefab;
    Ref<HullAddon> hullPrefab;
    /// These two apply to axis steering only.
    float speedFactor = 1;
    float bankOffset = 0;
    float fingerLeadBase = 0.4f;
    /// Keeps firing off for good.
    bool isFiringBlocked = false;
    /// Health that is allowed above the maximum, and the percent of the maximum that it loses a second.
    float extraHealth = 0;
    float overHealthDecay = 0;

    ShipState state = ShipState::Idle;
    float entryTimer = 0;
    float hoverDepth = -1;
    /// Degrees.
    float bank = 0;
    SpringValue bankSpring;
    /// Degrees of bank for each unit of sideways speed.
    float bankFactor = 0;
    /// The pending showcase move leads to the next card.
    bool showcaseSide = false;
    bool isShowcaseMoving = false;

    ControlMode controlMode = ControlMode::Axis;
    int fingerId = noFinger;
    Vector3 target;
    Vector3 offset;
    Vector3 axisInput;
    /// How far the ship stays ahead of the finger, so that the finger does not cover it.
    float fingerLead = 0;
    /// The share of the screen's height, at the top and at the bottom, in which that lead shrinks to nothing.
    float edgeZone = 0.25f;

    Vector3 hitCentre;
    float hitRadius = 0;
    float normalHitRadius = 0.32f;
    List<Ref<UnitBase>> contacts;
    List<Shared<Material>> damageMaterials;
    bool isDamageSuspended = false;
    bool isShieldUp = false;
    bool hasVibrated = false;

    OrderedMap<int, Ref<LevelledWeaponBase>> equipment;
    Ref<ChargeWeapon> chargeWeapon;
    Ref<SpecialWeapon> specialWeapon;
    Ref<Magnet> magnet;
    Ref<ShipAddon> shield;
    Ref<HullAddon> hull;
    int levelU5 = upgradeNotOwned;
    int levelU6 = upgradeNotOwned;
    int levelU7 = upgradeNotOwned;
    bool isFiringEnabled = false;
    bool isChargeAllowed = false;
    bool isHardPressed = false;
    /// Seconds that the charge has been held; -1 when there is none.
    float chargeTime = -1;
    /// The fraction of a star that earlier coins left over.
    float coinCarry = 0;
    int startStars = 0;
};
