/*
 * Runs a large unit that its parts can shield and that pays out coins as it is hurt. Start fixes
 * the coin budget, arms group 0 of the parts and, if there are parts, makes the body unhittable.
 * The death of a group's last part makes OnPartKilled arm the next group, until none is left and
 * the body can be hit. Damage goes to the base class first, and PayForLostHealth then pays the
 * coins due for the lost health; Die pays the rest. Encounters and kills can be recorded by level
 * and difficulty.
 */
#include "world/units/path_unit.h"

#include "foundation/game_config.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/spawning/path_spawner.h"
#include "levels/spawning/path_spline.h"
#include "levels/stage_settings.h"
#include "platform/assets/resources.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/game_camera.h"
#include "world/pickups/bonus_dropper.h"

VELTRANE_COMPONENT(PathUnit);

namespace {

constexpr int largeCoinValue = 5;
constexpr float yawLookAhead = 0.02f;
constexpr float yawDegreesPerUnit = 30;
constexpr float yawEaseRate = 2;
/// A showcase selection is the stage times this, plus the difficulty.
constexpr int showcaseStride = 16;

// Null both for a part without an object and for an object without a unit, so callers have to
// check.
Ref<UnitBase> UnitOf(const PathUnitPart& part) {
    return part.partObject ? part.partObject->GetComponent<UnitBase>() : nullptr;
}

}  // namespace

void PathUnitPart::Describe(Schema& schema) {
    schema.Field("partObject", partObject);
    schema.Field("group", group);
    schema.Field("stayDisabled", stayDisabled);
}

void PathUnit::Describe(Schema& schema) {
    UnitBase::Describe(schema);
    schema.Field("yawEnabled", yawEnabled);
    schema.Field("yawFactor", yawFactor);
    schema.Field("fixedCoins", fixedCoins);
    schema.Field("singleCoins", singleCoins);
    schema.Field("plainDeathRoll", plainDeathRoll);
    schema.Field("plainDeathChance", plainDeathChance);
    schema.Field("parts", parts);
    schema.Field("pathTexts", pathTexts);
    schema.Field("recordStats", recordStats);
    schema.Field("triggersMusic", triggersMusic);
    schema.Field("triggersActivators", triggersActivators);
}

void PathUnit::OnEnable() {
    UnitBase::OnEnable();
    if (spawner) spawner->StoreCameraPosition();
}

void PathUnit::Start() {
    SetPartsFire3D(true);
    UnitBase::Start();
    // totalCoins stays at the full budget as the measure for later payouts, while coinsLeft
    // follows what is still unpaid.
    totalCoins = coinsLeft = GetBudget(maxHealth);
    singleCoinsNow = singleCoins;
    ActivateGroup(0);
    // Colliders that are inactive now are collected as well; whether each is active is checked
    // later, when a blast has to be ignored.
    ownColliders = GetComponentsInChildren<Collider>(Search::IncludeInactive);
    for (const Ref<PathUnit>& unit : GetSubUnits()) unit->neutral = true;
    if (!parts.empty()) WatchParts();
    OnPathUnitEvent1.Raise(*this);
    if (recordStats) RecordEncounter();
}

void PathUnit::Update() {
    UnitBase::Update();
    if (!yawEnabled || !path) return;
    const float drift = GetPosition().x - GetPathPointAhead(yawLookAhead).x;
    // The yaw eases toward a target set by the sideways drift. A drift of 0.1 with a factor of 1
    // asks for 3 degrees, and a frame of 0.02 seconds covers 0.04 of the remaining gap.
    yawAngle = Mathf::Lerp(yawAngle, yawFactor * drift * yawDegreesPerUnit, yawEaseRate * Time::GetDeltaTime());
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(-yawAngle, Vector3::up));
}

void PathUnit::OnPathRestart() { path->ParseText(pathTexts[Random::Range(0, pathTexts.Count())]->GetText()); }

List<Ref<PathUnit>> PathUnit::GetSubUnits() const {
    List<Ref<PathUnit>> units = GetComponentsInChildren<PathUnit>(Search::IncludeInactive);
    // The search takes in this object too. Left in the list, the unit would be made neutral by its
    // own Start.
    units.RemoveIf([this](const Ref<PathUnit>& unit) { return unit.Get() == this; });
    return units;
}

void PathUnit::SetPartsFire3D(bool value) {
    for (const PathUnitPart& part : parts) {
        const Ref<UnitBase> unit = UnitOf(part);
        if (unit && !unit->gunMounts.empty()) unit->gunMounts.front().fire3D = value;
    }
}

void PathUnit::WatchParts() {
    SetHittable(false);
    OnUnitKilled.Add(this, &PathUnit::OnPartKilled);
    BlastProjectile::OnBlastActivated.Add(this, &PathUnit::RememberMine);
    BlastProjectile::OnBlastDeactivated.Add(this, &PathUnit::ForgetMine);
}

// Arms the parts of one group and disarms the others. A number that no part carries leaves
// activeParts empty, which OnPartKilled takes as the end of the parts. Group numbers therefore
// have to run without a gap: with groups 0 and 2 only, the body is exposed as soon as group 0 is
// gone.
void PathUnit::ActivateGroup(int number) {
    activeParts.clear();
    for (const PathUnitPart& part : parts) {
        const Ref<UnitBase> unit = UnitOf(part);
        if (!unit) continue;
        const bool isActive = part.group == number;
        if (isActive) activeParts.push_back(unit);
        unit->neutral = true;
        unit->SetArmed(isActive);
        unit->SetEnabled(isActive && !part.stayDisabled);
    }
}

void PathUnit::OnPartKilled(UnitBase& unit) {
    // A part that vanished without being killed must not hold up the next group.
    activeParts.RemoveIf([&](const Ref<UnitBase>& part) { return !part || part.Get() == &unit; });
    // The kill event is shared by all units, so this also runs for deaths that have nothing to do
    // with the parts; those change nothing while a live part remains.
    if (!activeParts.empty()) return;
    IgnoreMineCollisions();
    ActivateGroup(++group);
    if (activeParts.empty()) SetHittable(true);
}

void PathUnit::RememberMine(BlastProjectile& mine) { mines.push_back(mine); }
void PathUnit::ForgetMine(BlastProjectile& mine) { mines.Remove(mine); }

// Otherwise the blast that clears one group would go on to clear the next.
void PathUnit::IgnoreMineCollisions() {
    for (const Ref<BlastProjectile>& mine : mines) {
        const Ref<Collider> sphere = mine ? mine->GetComponent<Collider>() : nullptr;
        for (const Ref<Collider>& own : ownColliders) {
            if (sphere && own && own->IsActiveAndEnabled()) Physics::IgnoreCollision(*own, *sphere);
        }
    }
}

int PathUnit::GetCoinValue() const { return GetBudget(health * StageSettings::GetInstance().GetDifficultyFactor()); }

// Without a fixed number the budget is a tenth of the health, rounded down, so 259 health gives 25
// coins. A fixed number is scaled by the configured value for the difficulty and rounded to the
// nearest coin.
int PathUnit::GetBudget(float fullHealth) const {
    if (fixedCoins <= 0) return Mathf::FloorToInt(fullHealth * coinsPerHealth);
    return Mathf::RoundToInt(fixedCoins * GameConfig::GetInstance().GetKindFloat(GameState::GetLevelSetting()));
}

void PathUnit::TakeDamage(float damage) {
    // The base call has to come first, because the payout is worked out from the health that
    // remains. If Die has run by then, coinsLeft is already zero and no coin is paid twice.
    UnitBase::TakeDamage(damage);
    PayForLostHealth(GameCamera::ClampToScreen(GetTargetPoint()));
}

void PathUnit::TakeDamageAt(float damage, Vector3 hitPoint) {
    UnitBase::TakeDamageAt(damage, hitPoint);
    PayForLostHealth(hitPoint);
}

void PathUnit::PayForLostHealth(Vector3 position) {
    // Of 20 coins at 100 full health, 73 health leaves 14.6, rounded down to 14, still owed. If
    // all 20 were unpaid, 6 are paid now. Rounding down the debt pays a started coin early.
    const int stillOwed = Mathf::FloorToInt(totalCoins * Mathf::InverseLerp(0, maxHealth, health));
    PayCoins(std::exchange(coinsLeft, stillOwed) - stillOwed, position);
}

void PathUnit::PayCoins(int count, Vector3 position) {
    if (count <= 0) return;
    // Fewer than five coins go out as single ones in any case; larger sums do so only while
    // singleCoinsNow is set.
    if (count < largeCoinValue || singleCoinsNow) {
        BonusDropper::Instance->DropSingleCoins(count, true, position, coinScatter);
    } else {
        BonusDropper::Instance->DropCoins(count, true, position, coinScatter);
    }
}

void PathUnit::Die(bool byDamage, Vector3 position) {
    // Cleared before the payout, so that a remainder of five or more goes through DropCoins.
    singleCoinsNow = false;
    PayCoins(std::exchange(coinsLeft, 0), GameCamera::ClampToScreen(GetTargetPoint()));
    // The look is settled before the base class handles the death, since it can change the effect
    // prefabs.
    if (plainDeathRoll) ChooseDeathLook();
    UnitBase::Die(byDamage, position);
    OnPathUnitEvent2.Raise(*this);
    if (recordStats) RecordKill();
}

void PathUnit::ChooseDeathLook() {
    // Without upgrade A the chance is not even rolled and the death effect takes the explosion's
    // place. With it and a chance of 0.3, a roll below 0.3 clears the wreck instead.
    if (PlayerShipBase::HasUpgradeA() && Random::Value() < plainDeathChance) {
        ClearWreck();
    } else {
        // The prefab is moved, not copied: deathEffectPrefab ends up null, so the effect is held
        // in one place only.
        explosionPrefab = std::exchange(deathEffectPrefab, nullptr);
    }
}

void PathUnit::RecordEncounter() {
    const int level = GameState::GetLevel();
    const int difficulty = GameState::GetLevelSetting();
    // Attempts are counted only until the first kill at this level and difficulty.
    if (PrefsStore::GetScrambledInt(PrefKeys::BossKills(level, difficulty)) > 0) return;
    const std::string key = PrefKeys::BossAttempts(level, difficulty);
    PrefsStore::SetScrambledInt(key, PrefsStore::AddToCount(PrefsStore::GetScrambledInt(key)));
}

void PathUnit::RecordKill() {
    const int level = GameState::GetLevel();
    const int difficulty = GameState::GetLevelSetting();
    const std::string key = PrefKeys::BossKills(level, difficulty);
    const int earlierKills = PrefsStore::GetScrambledInt(key);
    PrefsStore::SetScrambledInt(key, PrefsStore::AddToCount(earlierKills));
    if (difficulty == 0 && !GameState::IsLevelMarkedDone(PlayMode::Campaign, level)) {
        // The difficulty is 0 here, so nothing needs adding to the product: level 3 is stored as
        // 48.
        PrefsStore::SetInt(PrefKeys::showcaseSelection, level * showcaseStride);
    }
    // The count was read before it was raised, so the date below is written for the first kill
    // alone.
    if (earlierKills > 0) return;
    const DateTime now = DateTime::Now();
    PrefsStore::SetScrambledString(PrefKeys::BossFirstKill(level, difficulty),
                                   Text::Format("{0}/{1}/{2}", now.GetDay(), now.GetMonth(), now.GetYear()));
}

void PathUnit::OnDrawGizmos() {
    UnitBase::OnDrawGizmos();
    for (const PathUnitPart& part : parts) {
        if (part.partObject) DrawMarker(part.partObject->GetTransform(), 0.5f);
    }
}
