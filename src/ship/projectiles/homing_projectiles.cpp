/*
 * Steers shots towards enemies, or lets them circle in spinMode. Each Update runs the base's step,
 * then Spin or Home; Home steers, searches when due and then advances. FindTarget walks the active
 * enemies and asks IsCandidate and IsBetterTarget, which the kinds override to choose differently.
 * HomingProjectile also registers itself with the unit it picks, and ClusterProjectile counts down
 * to Split, which hands its damage to children.
 */
#include "ship/projectiles/homing_projectiles.h"

#include "effects/textures/detached_trail.h"
#include "levels/level_manager.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(HomingProjectile);
VELTRANE_COMPONENT(SeekerProjectile);
VELTRANE_COMPONENT(ClusterProjectile);

namespace {

constexpr float accelerationPower = 30;
/// The most that a shot lives on after it has given up searching.
constexpr float aimlessSeconds = 0.5f;

/// A greater rank makes the better target.
std::pair<int, float> RankOf(UnitBase& unit) { return {unit.GetTargetPriority(), unit.GetTargetableMaxHealth()}; }

}  // namespace

void HomingProjectileBase::Describe(Schema& schema) {
    SteeringProjectile::Describe(schema);
    schema.Field("randomize", randomize);
    schema.Field("spinMode", spinMode);
    schema.Field("flipChance", flipChance);
    schema.Field("spread", spread);
}

void HomingProjectileBase::Start() {
    SteeringProjectile::Start();
    // `trail` is set in ProjectileBase::Start, so this has to come after the base's Start.
    if (const Ref<DetachedTrail> detached = trail ? trail->GetComponent<DetachedTrail>() : nullptr) {
        detached->SetTarget(&GetTransform());
    }
    if (randomize && spread != 0) Randomize();
    // The random sign picks the direction: a turnRamp of 10 with a spread of 0.5 ends up between
    // -5 and 5.
    if (spinMode) turnRamp *= Random::Range(-spread, spread);
    // The power magnifies small differences: an accelBase of 1.01 gives about 1.35, while 1 stays
    // 1.
    acceleration = std::pow(accelBase, accelerationPower);
    // The item strengthens the enemy's homing shots too.
    damage *= ItemStore::GetInstance().GetItemFactorD();
}

void HomingProjectileBase::Randomize() {
    Vary(minSpeed);
    Vary(maxSpeed);
}

void HomingProjectileBase::Update() {
    SteeringProjectile::Update();
    spinMode ? Spin() : Home();
}

void HomingProjectileBase::Spin() {
    // At a time scale of 0 the chance is 0 and the turn below is too, so a paused shot keeps its
    // heading.
    if (Random::Value() < flipChance * Time::GetTimeScale()) turnRamp = -turnRamp;
    Advance(GetTransform().GetForward() * velocity.Magnitude());
    GetTransform().Rotate({0, turnRamp * Time::GetTimeScale(), 0}, Space::World);
}

void HomingProjectileBase::Home() {
    // Once the lock has run out, an enemy's shot drops its target, while a player's shot keeps it.
    if (lockTimer > 0) {
        lockTimer -= Time::GetDeltaTime();
    } else if (!isPlayerShot) {
        target = nullptr;
    }
    Steer();
    if (target) turnRate = Mathf::Clamp(turnRate, 0, maxTurn * speedFactor);
    // The search has to be evaluated first, since it may set the `target` that is tested after it.
    if (SearchIfDue() && !target) OnSearchFailed();
    Advance(velocity);
    FaceTravel();
}

bool HomingProjectileBase::IsCandidate(UnitBase& unit) const { return HomingProjectile::CanTarget(unit); }

void HomingProjectileBase::FindTarget() {
    for (const Ref<UnitBase>& unit : LevelManager::GetActiveEnemies()) {
        // A present target competes too. The loop relies on SetTarget to update `targetUnit`, so
        // that later units are compared with the best so far.
        if (unit && IsCandidate(*unit) && (!target || IsBetterTarget(*unit))) SetTarget(*unit);
    }
}

// Priority 2 with 10 health beats priority 1 with 500. On a full tie the present target stays.
bool HomingProjectileBase::IsBetterTarget(UnitBase& unit) const { return RankOf(unit) > RankOf(*targetUnit); }

void HomingProjectileBase::OnSearchFailed() {
    // An infinite timer rules out another search. The minimum only shortens a life: 2 seconds
    // become 0.5, but 0.3 stay 0.3.
    retargetTimer = Mathf::Infinity;
    lifeLeft = std::min(lifeLeft, aimlessSeconds);
}

void HomingProjectileBase::OnHit(Collider& collider, Ref<PlayerShipBase> ship) {
    ShowEffect(hitEffect);
    if (isPlayerShot) {
        if (const Ref unit = FindUnit(collider)) unit->TakeDamageAt(damage, GetTransformPosition());
    } else if (const Ref victim = FindShip(collider, ship)) {
        victim->TakeShot(*this);
    }
    Despawn(true);
}

bool HomingProjectile::CanTarget(UnitBase& unit) {
    const Ref<Transform> aimPoint = unit.GetHitCenter();
    return unit.IsOnScreen() && unit.IsTargetable() && aimPoint && aimPoint->GetGameObject().IsActiveInHierarchy();
}

void HomingProjectile::Randomize() {
    HomingProjectileBase::Randomize();
    Vary(initialTurn);
    Vary(turnRamp);
    Vary(maxTurn);
}

void HomingProjectile::FindTarget() {
    // The shot's own reservation would count against its present target: a unit with 50 health
    // would seem to have 20 left after a shot of 30.
    ReleaseReserve();
    HomingProjectileBase::FindTarget();
    if (targetUnit) targetUnit->RegisterIncoming(*this);
}

bool HomingProjectile::IsBetterTarget(UnitBase& unit) const {
    const float healthLeft = targetUnit->GetHealthAfterIncoming();
    // A target that the incoming shots will already kill gives way to any other candidate.
    // Otherwise rank decides, and on equal rank the unit with less health left wins, 25 before 40.
    if (healthLeft <= 0 || HomingProjectileBase::IsBetterTarget(unit)) return true;
    return RankOf(unit) == RankOf(*targetUnit) && unit.GetHealthAfterIncoming() < healthLeft;
}

void HomingProjectile::ReleaseReserve() {
    if (targetUnit) targetUnit->UnregisterIncoming(*this);
}

void HomingProjectile::Start() {
    HomingProjectileBase::Start();
    OnDespawned.Add(this, [this] {
        ReleaseReserve();
        // Its last step is still to come, and must not reserve damage that will never arrive.
        retargetTimer = Mathf::Infinity;
    });
}

void ClusterProjectile::Describe(Schema& schema) {
    HomingProjectileBase::Describe(schema);
    schema.Field("splitTimer", splitTimer);
    schema.Field("childCount", childCount);
    schema.Field("splitSpread", splitSpread);
    schema.Field("childPrefab", childPrefab);
}

// Needs no aim point, unlike HomingProjectile::CanTarget.
bool ClusterProjectile::IsCandidate(UnitBase& unit) const { return unit.IsOnScreen() && unit.IsTargetable(); }

void ClusterProjectile::Update() {
    HomingProjectileBase::Update();
    splitTimer -= Time::GetDeltaTime();
    // The split follows the move, so the children start from this frame's position.
    if (splitTimer < 0) Split();
}

void ClusterProjectile::Split() {
    ShowEffect(hitEffect);
    for (int i = 0; i < childCount; ++i) {
        // One child always flies straight on, so an even fan leans to the left.
        const int place = i - childCount / 2;
        // With a splitSpread of 120, three children fly at -30, 0 and 30 degrees, and four at -48,
        // -24, 0 and 24.
        SpawnChild(Quaternion::Euler(0, place * splitSpread / (childCount + 1), 0) * velocity.Normalized());
    }
    Despawn(false);
}

void ClusterProjectile::SpawnChild(Vector3 direction) {
    const Source source{.isPlayer = isPlayerShot, .worldSpace = worldSpace, .topMargin = topMargin};
    // Spawn replaces the prefab's own damage: 60 split among three children gives 20 each.
    const Ref child =
        Spawn(childPrefab, GetTransformPosition(), direction, damage / childCount, source).As<SteeringProjectile>();
    if (child) child->TakeFlightFrom(*this);
}
