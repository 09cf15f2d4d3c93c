#pragma once

#include "ship/weapons/weapon_base.h"
#include "world/pickups/pickup_kind.h"

class PickupBase;
class PlayerShipBase;

/// One entry of a weapon's tier table. Each kind derives its own.
struct ShotPattern {
    Ref<ProjectileBase> prefab;
    float damage = 10;
    /// Seconds between volleys.
    float interval = 0;

    void Describe(Schema& schema);
};

/// A tier whose shots grow over its levels.
struct ScaledShotPattern : ShotPattern {
    float scaleMin = 0;
    float scaleMax = 0;
    float speed = 0;

    void Describe(Schema& schema);
};

/// Where an upgrade level lies in a tier table. Values move evenly from `tier` to `nextTier`, while the look changes
/// one level later: with ten levels a step, levels 1 to 10 show tier 0.
struct TierPosition {
    int tier = 0;
    int nextTier = 0;
    int indexInTier = 0;
    float tierFraction = 0;
    int displayTier = 0;
    float displayFraction = 0;
};

/// A weapon of the player's ship. It has two independent levels: the upgrade level, which the player buys and which
/// picks the shot values, and the power level, which rises with the power-ups collected in one run.
class LevelledWeaponBase : public WeaponBase {
public:
    void Describe(Schema& schema) override;

    int GetEquipmentKey() const { return equipmentKey; }
    Ref<PlayerShipBase> GetOwner() const { return owner; }
    void SetOwner(Ref<PlayerShipBase> ship) { owner = ship; }

    virtual bool IsFiringEnabled() const { return isFiringEnabled; }
    virtual void SetFiringEnabled(bool on);
    virtual bool CanFire() const { return true; }
    void Fire() override;
    bool IsPlayerWeapon() const override { return true; }
    float GetDamage() const override { return pattern.damage; }
    void SetPrefab(Ref<ProjectileBase> prefab) { projectilePrefab = prefab; }
    /// For shots that have a CurveScaler.
    static void ScaleShot(Ref<ProjectileBase> shot, float scale);

    /// Sets the upgrade level. A negative one leaves the weapon in its tier.
    virtual void SetLevel(int upgradeLevel);
    /// Sets the upgrade level, counted in tiers. A negative fraction does nothing.
    void SetLevelFraction(float fraction);
    /// A developer command.
    void RaiseUpgradeLevel();
    virtual int GetTierCount() const { return 0; }
    const TierPosition& GetTierPosition() const { return at; }

    /// The power level, not the upgrade level: -1 before the first power-up.
    int GetLevel() const { return level; }
    void SetPowerLevel(int value);
    void IncrementLevel();

    // The bonus dropper asks these whether a power-up for this weapon may drop.
    virtual float GetDropChance() const { return baseDropChance + dropBonus; }
    virtual bool IsDropCapReached() const;
    void AddDropBonus();
    void ClearDropBonus() { dropBonus = 0; }
    /// A power-up counts from when a unit is chosen to carry it until it is collected or lost.
    void AddPendingDrop(PickupKind pickupKind) { ChangePendingDrops(pickupKind, 1); }
    void RemovePendingDrop(PickupKind pickupKind) { ChangePendingDrops(pickupKind, -1); }

protected:
    void Start() override;
    void Update() override;

    /// The power level has changed.
    virtual void OnLevelChanged() {}
    virtual void UpdateDropChance() {}

    /// What the power level multiplies the time between shots by.
    float GetRateFactor() const;
    /// Reads the drop chance from a curve over the power-ups that are collected or on their way.
    void ApplyDropCurve(const AnimationCurve& curve, int steps);

    /// Moves to an upgrade level and takes the shot, damage and interval from the table.
    template <class Pattern>
    void ApplyTiers(const List<Pattern>& tiers, int upgradeLevel, int topLevel) {
        maxLevel = topLevel;
        LevelledWeaponBase::SetLevel(upgradeLevel);
        SetPrefab(tiers[at.displayTier].prefab);
        pattern.damage = Blend(tiers, &Pattern::damage);
        pattern.interval = Blend(tiers, &Pattern::interval);
    }
    /// One value of the table at the current upgrade level.
    template <class Pattern, class Record>
    float Blend(const List<Pattern>& tiers, float Record::*value) const {
        return Mathf::Lerp(tiers[at.tier].*value, tiers[at.nextTier].*value, at.tierFraction);
    }
    float GetShotScale(const ScaledShotPattern& shown) const {
        return Mathf::Lerp(shown.scaleMin, shown.scaleMax, at.displayFraction);
    }

    Ref<PlayerShipBase> owner;
    /// The values at the current upgrade level.
    ShotPattern pattern;
    TierPosition at;
    bool isFiringEnabled = true;
    /// The highest upgrade level.
    int maxLevel = 30;

private:
    void OnPickupDespawned(PickupBase& pickup);
    void ChangePendingDrops(PickupKind pickupKind, int change);

    int equipmentKey = 0;
    int level = -1;
    int pendingDrops = 0;
    float baseDropChance = 0.5f;
    /// Grows with each drop that did not happen.
    float dropBonus = 0;
};
