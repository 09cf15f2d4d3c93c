#pragma once

#include "ship/weapons/levelled_weapon_base.h"

class ChargeEmitter;

/// Each range runs from a barrel that was just added (x) to one that is fully grown (y).
struct ChargeSettings {
    /// Ten looks, from the weakest to the strongest.
    List<Ref<ProjectileBase>> prefabs;
    Vector2 damageRange;
    Vector2 intervalRange;
    Vector2 scaleRange;
    Vector2 speedRange;
    Vector2 volumeRange{1, 1};
    Vector2 pitchRange{1, 1};

    void Describe(Schema& schema);
};

/// The mounts that fire in one tier. Primary ones are fully grown; secondary ones grow over the tier's levels.
struct ChargeTier {
    List<int> secondaryIds;
    List<int> primaryIds;

    void Describe(Schema& schema);
};

struct ChargeMount {
    int id = 0;
    Ref<Transform> host;
    /// How far into its interval the barrel starts, 0 to 1.
    float phase = 0;

    void Describe(Schema& schema);
};

/// The ship's main gun: a set of barrels that grows with the upgrade level. A released charge makes it fire faster.
class ChargeWeapon : public LevelledWeaponBase {
public:
    void Describe(Schema& schema) override;
    void SetFiringEnabled(bool on) override;
    void SetLevel(int upgradeLevel) override;
    bool IsDropCapReached() const override;

    /// Takes the seconds that the charge was held and returns the seconds of boost now left.
    float AddCharge(float chargeTime);
    float GetFullChargeTime() const { return fullChargeTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnLevelChanged() override;
    void UpdateDropChance() override { ApplyDropCurve(dropCurve, dropCurveSteps); }

private:
    /// The sound that a group of barrels shares.
    struct GroupSound {
        Ref<SoundEmitter> emitter;
        float volume = 1;
        float pitch = 1;
        double lastPlayed = -1;
    };

    /// `growth` is the place in the settings' ranges, 0 to 1.
    void ArmGroup(const List<int>& ids, int prefabIndex, float growth, GroupSound& sound);
    void Play(GroupSound& sound) const;

    ChargeSettings settings;
    List<ChargeTier> tiers;
    List<ChargeMount> mounts;
    AnimationCurve dropCurve;
    /// The boost's strength as it drains. The intervals keep its last value, so it should end at 0.
    AnimationCurve boostCurve;
    /// Multiplies the intervals at full boost.
    float minIntervalFactor = 0.1f;
    /// Seconds of boost that a full charge gives.
    float chargeBonus = 3;
    float fullChargeTime = 5;
    GroupSound primarySound;
    GroupSound secondarySound;
    /// The fewest seconds between two plays of one sound.
    float soundGap = 0.1f;
    int dropCurveSteps = 10;

    OrderedMap<int, Ref<ChargeEmitter>> emitters;
    float rate = 1;
    /// Seconds of boost left.
    float charge = 0;
};
