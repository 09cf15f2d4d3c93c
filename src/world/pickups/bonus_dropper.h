#pragma once

#include "platform/scripting.h"
#include "world/pickups/pickup_kind.h"

class BeamCatchable;
class LevelledWeaponBase;
class UnitBase;

/// Turns kills and rewards into coins, bonuses and score labels.
class BonusDropper : public Script {
public:
    static constexpr int executionOrder = -50;

    static inline Ref<BonusDropper> Instance;

    /// The equipment key of the weapon that a kind feeds; nothing for other kinds.
    static std::optional<int> GetWeaponKey(PickupKind kind);

    void Describe(Schema& schema) override;

    /// Nothing for 0 points or fewer.
    void ShowScoreLabel(int points, Vector3 position);
    void ShowScoreLabelFor(const BeamCatchable& caught);
    /// Pays in one- and five-coin pieces, those of enemies when `unitSet` and those of rewards otherwise.
    void DropCoins(int coins, bool unitSet, Vector3 position, float scatter);
    void DropSingleCoins(int count, bool unitSet, Vector3 position, float scatter);
    /// Rolls whether a weapon's pickup is due, and drops nothing. Each refusal raises the next chance.
    bool DropForWeapon(PickupKind kind);
    /// A weapon's pickup must win its roll unless it is `silent` or already `assigned` by DropForWeapon.
    /// `launch` keeps any other kind from being collected at once.
    void Drop(PickupKind kind, bool silent, bool assigned, bool launch, Vector3 position, float damping);

    /// Marks the unit that carries a wave's bonus.
    Ref<GameObject> dropMarkerPrefab;

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

private:
    void OnUnitKilled(UnitBase& unit);
    void DropCoin(Ref<GameObject> prefab, Vector3 position, float scatter);
    bool DecideDrop(PickupKind kind, bool guaranteed) const;
    bool RollForWeapon(LevelledWeaponBase& weapon, PickupKind kind, float roll, bool guaranteed) const;
    /// Nothing for a kind that is never dropped this way.
    std::optional<Ref<GameObject>> FindPrefab(PickupKind kind) const;

    Ref<GameObject> sideWeaponPrefab;
    Ref<GameObject> beamPrefab;
    Ref<GameObject> blastPrefab;
    Ref<GameObject> healthPrefab;
    Ref<GameObject> magnetPrefab;
    Ref<GameObject> shieldPrefab;
    Ref<GameObject> mainGunPrefab;
    Ref<GameObject> secondGunPrefab;
    Ref<GameObject> unitCoinPrefab;
    Ref<GameObject> unitCoin5Prefab;
    Ref<GameObject> bonusCoinPrefab;
    Ref<GameObject> bonusCoin5Prefab;
    Ref<GameObject> scoreLabelPrefab;
    Ref<GameObject> itemPrefab;
    Ref<GameObject> timedItemPrefab;
    Ref<GameObject> cardPrefab;
    Ref<GameObject> dropSound;
    /// Scales the chance of the main gun's pickup in the campaign.
    float mode0WeaponFactor = 1;
};
