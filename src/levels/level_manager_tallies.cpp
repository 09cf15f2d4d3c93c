/*
 * Adds up what a level can yield in kills and coins, and then tallies what the player achieves.
 * ComputeLevelTotals starts from zero and goes through wave spawners, placed units and coin
 * caches. The event handlers keep kills, coins, lives and lowest health, and maintain the lists of
 * live enemies, pickups and blockers. A kill can end the level from here, and a pickup or blocker
 * that goes can hurry the ending.
 */
#include "levels/level_manager.h"
#include "levels/spawning/endless_markers.h"
#include "levels/spawning/path_spawner.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/collectibles/beam_catchable.h"
#include "world/game_camera.h"
#include "world/pickups/coin_cache.h"
#include "world/pickups/pickup_kinds.h"
#include "world/units/drop_table_unit.h"
#include "world/units/path_unit.h"

void LevelManager::ComputeLevelTotals() {
    killGoal = maximumStars = countedSceneUnits = pathSpawnerCount = 0;
    for (const Ref<UnitBase>& unit : FindObjectsOfType<UnitBase>()) {
        if (!unit->neutral) ++countedSceneUnits;
    }
    for (const Ref<PathSpawner>& spawner : FindObjectsOfType<PathSpawner>()) CountWave(*spawner);
    CountPlacedUnits();
    for (const Ref<CoinCache>& cache : FindObjectsOfType<CoinCache>()) maximumStars += cache->GetCoinValue();
}

void LevelManager::CountWave(const PathSpawner& spawner) {
    ++pathSpawnerCount;
    // Read from the prefab, so a wave counts in full before its units have spawned. Neutral units
    // add coins but no kills.
    const Ref<UnitBase> unit = spawner.GetUnitPrefab()->GetComponent<UnitBase>();
    if (!unit->neutral) killGoal += spawner.GetUnitCount();
    maximumStars += spawner.GetUnitCount() * unit->GetCoinValue();

    const Ref<PathUnit> boss = unit.As<PathUnit>();
    if (!boss) return;
    // Each unit of a wave pays its own budget and its parts' coins.
    int perUnit = boss->GetCoinValue();
    for (const Ref<UnitBase>& part : boss->GetComponentsInChildren<UnitBase>(Search::IncludeInactive)) {
        if (part != unit) perUnit += part->GetCoinValue();
    }
    maximumStars += spawner.GetUnitCount() * perUnit;
}

// Takes two passes, since ChooseDrop must be told which carrier is the last, and that is known
// only once the markers have been gone through. It is called before GetCoinValue, so the drop is
// chosen by the time the coins are counted.
void LevelManager::CountPlacedUnits() {
    List<Ref<UnitBase>> units;
    Ref<DropTableUnit> lastCarrier;
    for (const Ref<EndlessContentB>& marker : FindObjectsOfType<EndlessContentB>()) {
        const Ref<UnitBase> unit = marker->GetComponent<UnitBase>();
        if (unit) units.push_back(unit);
        if (const Ref<DropTableUnit> carrier = unit.As<DropTableUnit>()) lastCarrier = carrier;
    }
    for (const Ref<UnitBase>& unit : units) {
        if (const Ref<DropTableUnit> carrier = unit.As<DropTableUnit>()) carrier->ChooseDrop(carrier == lastCarrier);
        if (!unit->neutral) ++killGoal;
        maximumStars += unit->GetCoinValue();
    }
}

// The list is the live one, not a copy: a kill or an activation changes it, so cause neither while
// iterating over it. Without a level manager the caller gets an empty list that outlives the call.
const List<Ref<UnitBase>>& LevelManager::GetActiveEnemies() {
    static const List<Ref<UnitBase>> none;
    return Instance ? Instance->liveTargets : none;
}

void LevelManager::OnUnitActivated(UnitBase& unit) {
    // Units that escape are never reported, and would pile up in an endless run.
    liveTargets.RemoveIf([](const Ref<UnitBase>& target) { return !target; });
    liveTargets.push_back(unit);
}

void LevelManager::OnEnemyKilled(UnitBase& unit) {
    liveTargets.Remove(unit);
    if (!unit.neutral) ++kills;
    AddScore(unit.scorePoints);
    OnKillsChanged.Raise(kills, killGoal);
    // With a goal of 40, the 40th kill of a unit that is not neutral ends the level. The last two
    // tests keep further kills from ending it again.
    if (killGoalLevel && kills >= killGoal && !IsLevelEnding() && !IsLevelCompleted()) EndLevel(endDelays.y);
}

void LevelManager::OnPickupCollected(PickupBase& pickup, int coinValue) {
    if (pickup.kind == PickupKind::Coin) coinsCollected += 1;
    if (pickup.kind == PickupKind::FiveCoins) coinsCollected += 5;
    coinValueCollected += coinValue;
    AddScore(pickup.amount);
}

void LevelManager::OnLifePickupCollected(ScorePickup& pickup) { lives += pickup.amount; }

void LevelManager::OnShipHealthChanged(PlayerShipBase& /*ship*/, float fraction) {
    // Healing leaves the minimum alone: after 0.6, a report of 0.9 keeps 0.6.
    lowestHealthFraction = Mathf::Clamp01(std::min(lowestHealthFraction, fraction));
}

void LevelManager::OnPickupSpawned(PickupBase& pickup) { livePickups.push_back(pickup); }

void LevelManager::OnPickupDespawned(PickupBase& pickup) {
    livePickups.RemoveIf([&](const Ref<PickupBase>& live) { return !live || live.Get() == &pickup; });
    HurryEndingWhenClear();
}

void LevelManager::OnBlockerActivated(BeamCatchable& blocker) {
    // A blocker that is reported twice is held once, so a single Remove takes it out.
    if (!activeBlockers.Contains(blocker)) activeBlockers.push_back(blocker);
}

void LevelManager::OnBlockerDeactivated(BeamCatchable& blocker) {
    activeBlockers.Remove(blocker);
    HurryEndingWhenClear();
}

bool LevelManager::IsPickupKindInView(PickupKind kind) const {
    // An empty reference is passed over before its kind is read, and the camera is asked only
    // about pickups of the right kind.
    return std::ranges::any_of(livePickups, [kind](const Ref<PickupBase>& pickup) {
        return pickup && pickup->kind == kind && GameCamera::Instance->IsInsideView(pickup->GetPosition(), 0, false);
    });
}
