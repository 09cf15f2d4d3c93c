/*
 * Decides the missions of a run and, through the base class, completes them. Init subscribes a
 * goal that is not yet achieved to both ends of the run and to whatever events its Listen adds.
 * The first end to arrive asks IsMet for the verdict, and Complete then drops the subscriptions.
 */
#include "ui/missions/mission_goals.h"

#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "ship/player_ship_base.h"
#include "ui/ui_manager.h"
#include "world/units/path_unit.h"

VELTRANE_COMPONENT(CoinShareGoal);
VELTRANE_COMPONENT(KillShareGoal);
VELTRANE_COMPONENT(AllWavesGoal);
VELTRANE_COMPONENT(PathUnitsOnlyGoal);
VELTRANE_COMPONENT(NoDamageGoal);

namespace {

/// By this stage a player knows the game well enough to be asked for a review.
constexpr int firstReviewLevel = 3;

}  // namespace

void LevelGoal::Init(const std::string& key) {
    SavedStateWidget::Init(key);
    if (achieved) return;
    LevelManager::OnResultsSaved.Add(this, [this] { Decide(true); });
    LevelManager::OnLevelCompleted.Add(this, [this] { Decide(false); });
    Listen();
}

void LevelGoal::Decide(bool isWon) {
    // Stored before Complete, because KillShareGoal reads it there to see whether a review may be
    // asked for.
    achieved = IsMet(isWon);
    Complete();
}

void LevelGoal::Complete() {
    SavedStateWidget::Complete();
    LevelManager::OnResultsSaved.RemoveAll(this);
    LevelManager::OnLevelCompleted.RemoveAll(this);
    StopListening();
}

void ShareGoal::Describe(Schema& schema) {
    LevelGoal::Describe(schema);
    schema.Field("threshold", threshold);
}

std::string ShareGoal::GetLabel() const { return Text::Format(LevelGoal::GetLabel(), threshold); }

// The percentage is cut to a whole number: 17 of 19 gives 89 and misses a threshold of 90, while
// 18 of 20 reaches it. The test of `total` comes first to keep the division from zero.
bool ShareGoal::Reaches(int count, int total) const { return total >= 1 && 100 * count / total >= threshold; }

bool CoinShareGoal::IsMet(bool) const {
    return Reaches(LevelManager::Instance->GetCoinsCollected(), LevelManager::Instance->GetMaximumStars());
}

bool KillShareGoal::IsMet(bool) const {
    return Reaches(LevelManager::Instance->GetKills(), LevelManager::Instance->GetKillGoal());
}

void KillShareGoal::Complete() {
    // Outside the first review level, the request is made only if the state has already left
    // NotEarned.
    const bool mayAsk =
        GameState::GetLevel() == firstReviewLevel || UiManager::GetReviewState() != UiManager::ReviewState::NotEarned;
    if (achieved && mayAsk && GameState::IsMode0()) UiManager::SetReviewState(UiManager::ReviewState::Due);
    ShareGoal::Complete();
}

bool AllWavesGoal::IsMet(bool) const {
    return LevelManager::Instance->GetWavesCleared() == LevelManager::Instance->GetPathSpawnerCount();
}

void PathUnitsOnlyGoal::Listen() { UnitBase::OnUnitKilled.Add(this, &PathUnitsOnlyGoal::OnUnitKilled); }

void PathUnitsOnlyGoal::StopListening() { UnitBase::OnUnitKilled.RemoveAll(this); }

void PathUnitsOnlyGoal::OnUnitKilled(UnitBase& unit) {
    // A big unit's parts and a carrier's escorts are no kills of their own, and they must fall before it can.
    if (unit.neutral) return;
    // Not being achieved, it is thereby failed for this run.
    if (!dynamic_cast<PathUnit*>(&unit)) Complete();
}

void NoDamageGoal::Listen() {
    // Nothing in this class clears the flag, so a single hit rules the goal out even if the run is
    // won.
    PlayerShipBase::OnShipDamaged.Add(this, [this] { wasHit = true; });
}

void NoDamageGoal::StopListening() { PlayerShipBase::OnShipDamaged.RemoveAll(this); }
