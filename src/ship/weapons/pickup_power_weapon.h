#pragma once

#include "ship/weapons/levelled_weapon_base.h"

/// Here `interval` is how much the blast's scale grows in all.
struct BlastPattern : ShotPattern {
    /// Scale per second.
    float growthRate = 0;

    void Describe(Schema& schema);
};

/// A stock of charges, each of which sets off a growing blast around the ship.
class PickupPowerWeapon : public LevelledWeaponBase {
public:
    /// A charge was used; gives the charges left.
    static inline Event<int> OnPowered;

    void Describe(Schema& schema) override;
    void SetLevel(int upgradeLevel) override;
    int GetTierCount() const override { return tiers.Count(); }
    /// A tap on the button. Other ships' taps are ignored.
    void Use(int touchId, Ref<PlayerShipBase> ship);

protected:
    void Awake() override;
    /// While enabled, a delayed signal recharges the weapon as a pickup does.
    void OnEnable() override;
    void HandleLevelCompleted() override;
    void HandleLevelWon() override;

private:
    void OnPickupCollected();
    void SetOffBlast();

    List<BlastPattern> tiers;
    Ref<GameObject> emptyClip;
    float growthRate = 0;
};
