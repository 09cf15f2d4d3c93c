/*
 * Keeps the score and the kill chain of a level and reports them through events. Kills raise
 * chainCount one at a time and queue the tiers they reach; ProcessChainTier takes one tier off the
 * queue per call, makes it current and pays its bonus. Distance points follow the scroll rig and
 * are paid as the difference from what was paid before.
 */
#include "effects/audio/sound_bank.h"
#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "levels/level_manager.h"

namespace {

struct ChainTier {
    /// The chain count at which the tier begins.
    int threshold;
    int bonus;
};

/// The last entry is never reached; it only ends the top tier's progress bar.
constexpr std::array<ChainTier, LevelManager::chainTierCount + 2> chainTiers{{
    {0, 0},
    {10, 100},
    {30, 500},
    {60, 1000},
    {100, 2000},
    {150, 5000},
    {210, 10000},
    {270, 20000},
    {340, 40000},
    {440, 80000},
    {1000, 160000},
    {2000, 0},
}};

/// Distance points wait until there are this many, except for the last of them.
constexpr int distanceChunk = 100;

}  // namespace

void LevelManager::SetScore(int value) {
    score = value;
    OnScoreChanged.Raise(score, true);
}

void LevelManager::SetScoreQuietly(int value) {
    score = value;
    OnScoreChanged.Raise(score, false);
}

void LevelManager::AddScore(int points) {
    SetScore(score + points);
    OnScoreAdded.Raise(points);
}

// With levelLength 200, a budget of 1000 and the rig 50 past startDepth, progress is 0.25 and the
// value 250.
int LevelManager::DistanceValue() const {
    if (levelLength <= 0) return 0;
    const float progress = Mathf::Clamp01((scrollRig->GetPosition().z - startDepth) / levelLength);
    return Mathf::RoundToInt(progress * static_cast<float>(distanceBudget));
}

// With 300 paid and a value of 380, the 80 due wait; at 405 the 105 due are paid together. Once
// `earned` reaches distanceBudget the minimum no longer applies, so a smaller remainder is paid
// too.
void LevelManager::PayDistancePoints(int earned) {
    const int due = DistanceValue() - distancePointsPaid;
    if (due == 0 || (due < distanceChunk && earned < distanceBudget)) return;
    distancePointsPaid += due;
    AddScoreQuietly(due);
}

int LevelManager::GetCurrentThreshold() const { return chainTiers[chainTier].threshold; }
int LevelManager::GetNextThreshold() const { return chainTiers[chainTier + 1].threshold; }

std::string LevelManager::GetChainCaption(int tier) const {
    return tier == 0 ? "" : Localization::Get(Text::Format("chain.tier{}", tier));
}

// Counting one by one keeps a large count from jumping over a threshold: 25 kills on a chain of 8
// end at 33 and queue tiers 1 and 2.
void LevelManager::AddChainKills(int count) {
    for (int kill = 0; kill < count; ++kill) {
        ++chainCount;
        for (int tier = 1; tier <= chainTierCount; ++tier) {
            if (chainTiers[tier].threshold == chainCount) tierQueue.push_back(tier);
        }
        const int from = GetCurrentThreshold();
        const int to = GetNextThreshold();
        // The count can pass the current tier's end while the next tier waits in the queue: 12 at
        // tier 0 is reported as 10.
        OnChainChanged.Raise(from, Mathf::Clamp(chainCount, from, to), to, chainTier);
    }
}

void LevelManager::ProcessChainTier() {
    if (tierQueue.empty()) return;
    chainTier = tierQueue.front();
    tierQueue.pop_front();
    if (chainTierEffects.HasIndex(chainTier - 1)) SpawnAtCamera(chainTierEffects[chainTier - 1]);

    const int bonus = chainTiers[chainTier].bonus;
    SetScore(score + bonus);
    chainBonusTotal += bonus;
    OnChainChanged.Raise(GetCurrentThreshold(), chainCount, GetNextThreshold(), chainTier);
}

void LevelManager::ResetChain(bool playSound) {
    if (state != State::Playing) return;
    if (playSound && chainTier > 0 && GameState::GetLevel() > 0) SoundBank::GetInstance().PlayClip(chainBreakClip);
    chainCount = chainTier = 0;
    OnChainChanged.Raise(GetCurrentThreshold(), 0, GetNextThreshold(), 0);
    // Cleared as well, or a tier still waiting would be paid after the chain broke.
    tierQueue.clear();
}
