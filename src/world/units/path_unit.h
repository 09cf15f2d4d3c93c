#pragma once

#include "ship/projectiles/blast_projectile.h"
#include "world/units/unit_base.h"

class Collider;
class TextAsset;

/// A piece of a boss that is a unit of its own, with its own Rigidbody.
struct PathUnitPart {
    void Describe(Schema& schema);

    Ref<GameObject> partObject;
    /// Groups are armed one after the other, from 0.
    int group = 0;
    /// The part's script stays disabled even while it is armed.
    bool stayDisabled = false;
};

/// A boss or other large enemy. Its body can be hit only once its groups of parts are shot away, and it sheds coins
/// as it loses health.
class PathUnit : public UnitBase {
public:
    static constexpr float coinsPerHealth = 0.1f;

    /// The unit has started.
    static inline Event<PathUnit&> OnPathUnitEvent1;
    /// The unit has died.
    static inline Event<PathUnit&> OnPathUnitEvent2;

    // The records of the selected level and difficulty.
    static void RecordEncounter();
    static void RecordKill();

    void Describe(Schema& schema) override;

    void TakeDamage(float damage) override;
    void TakeDamageAt(float damage, Vector3 hitPoint) override;

    /// Before set-up, what the coin budget will be. It comes on top of UnitBase::GetCoinValue.
    int GetCoinValue() const;
    /// The other path units below this one.
    List<Ref<PathUnit>> GetSubUnits() const;

    void OnDrawGizmos() override;

    /// The music follows this unit's arrival and death.
    bool triggersMusic = false;
    /// Its arrival sets off every PathUnitActivator.
    bool triggersActivators = false;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnPathRestart() override;
    void Die(bool byDamage, Vector3 position) override;

private:
    void SetPartsFire3D(bool value);
    void WatchParts();
    void ActivateGroup(int number);
    void OnPartKilled(UnitBase& unit);
    void RememberMine(BlastProjectile& mine);
    void ForgetMine(BlastProjectile& mine);
    void IgnoreMineCollisions();

    int GetBudget(float fullHealth) const;
    void PayForLostHealth(Vector3 position);
    void PayCoins(int count, Vector3 position);
    void ChooseDeathLook();

    /// The unit turns into its sideways motion instead of facing along the path.
    bool yawEnabled = false;
    float yawFactor = 1;
    /// The coin budget; 0 or less derives it from the health.
    int fixedCoins = 0;
    /// Until its death the unit pays in one-coin pieces only.
    bool singleCoins = true;
    /// With `plainDeathChance` the unit just explodes; otherwise its death effect plays, with the camera shake.
    bool plainDeathRoll = false;
    float plainDeathChance = 0;
    List<PathUnitPart> parts;
    /// One of these is flown after each restart of the path.
    List<Shared<TextAsset>> pathTexts;
    bool recordStats = false;

    int group = 0;
    List<Ref<UnitBase>> activeParts;
    /// The blasts that are under way.
    List<Ref<BlastProjectile>> mines;
    List<Ref<Collider>> ownColliders;
    float yawAngle = 0;
    int totalCoins = 0;
    int coinsLeft = 0;
    bool singleCoinsNow = true;
};
