/*
 * Reads a level's counters and turns them into percentages, bonuses and a final score; the bonuses
 * come before the subtotal and the subtotal before the final score, since each builds on the last.
 */
#include "screens/results/run_result.h"

#include "foundation/game_config.h"
#include "levels/level_manager.h"
#include "progression/items/item_store.h"

namespace {

// Multiplies before dividing, since 3 / 4 in integers would be 0 where 100 * 3 / 4 is 75. The
// remainder is cut off, so 199 of 200 gives 99.
int PercentOf(int part, int whole) { return whole > 0 ? 100 * part / whole : 0; }
bool IsAllOf(int part, int whole) { return whole > 0 && part == whole; }

}  // namespace

RunResult RunResult::Of(const LevelManager& level, int multiplier, float allItemsFraction) {
    const GameConfig& config = GameConfig::GetInstance();
    RunResult run;
    run.coinPercent = PercentOf(level.GetCoinsCollected(), level.GetMaximumStars());
    run.killPercent = PercentOf(level.GetKills(), level.GetKillGoal());
    run.wavesCleared = level.GetWavesCleared();
    run.waveCount = level.GetPathSpawnerCount();

    run.levelScore = level.GetScore();
    if (level.GetCoinsCollected() >= level.GetMaximumStars()) run.coinBonus = config.allCoinsBonus;
    if (IsAllOf(run.wavesCleared, run.waveCount)) run.waveBonus = config.allWavesBonus;
    if (IsAllOf(level.GetKills(), level.GetKillGoal())) run.killBonus = config.allKillsBonus;
    if (!level.WasDamaged()) run.noDamageBonus = config.noDamageBonus;
    run.subtotal = run.levelScore + run.coinBonus + run.waveBonus + run.killBonus + run.noDamageBonus;

    run.finalScore = multiplier * run.subtotal;
    run.allItemsOwned = ItemStore::GetInstance().AreAllItemsOwned();
    // The extra is taken from the multiplied score: a subtotal of 500, a multiplier of 2 and a
    // fraction of 0.1 give 1000 + 100 = 1100.
    if (run.allItemsOwned) run.finalScore += Mathf::RoundToInt(static_cast<float>(run.finalScore) * allItemsFraction);
    return run;
}
