/*
 * Turns game events into achievements and sends them to the social service. Start fills `done`
 * from the service and from the pending marks in the preferences, then attaches the handlers that
 * test the conditions. A handler normally ends in Complete, which sets the bit and reports at
 * once; the one for kills sets the bit and a pending mark instead, and ReportPending sends it when
 * the results screen shows. The two counters are loaded in Awake and written back on pause and
 * quit.
 */
#include "progression/achievement_tracker.h"

#include "foundation/game_state.h"
#include "foundation/prefs_store.h"
#include "levels/level_manager.h"
#include "online/social/social_hub.h"
#include "progression/cards/card_manager.h"
#include "progression/items/item_store.h"
#include "screens/hangar/reward_grant_button.h"
#include "screens/results/results_screen.h"
#include "ui/ui_manager.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(AchievementTracker);

namespace {

constexpr int hardestDifficulty = GameState::difficultyCount - 1;

template <class Predicate>
bool HoldsForEveryStage(Predicate predicate) {
    for (int level = 1; level <= GameState::stageCount; ++level) {
        if (!predicate(level)) return false;
    }
    return true;
}

bool IsPending(int number) { return PrefsStore::GetScrambledInt(PrefKeys::AchievementPending(number)) == 1; }

void Report(int number) { SocialHub::GetInstance().CompleteAchievement(AchievementTracker::GetAchievementId(number)); }

}  // namespace

void AchievementTracker::Describe(Schema& schema) {
    schema.Field("killThreshold", killThreshold);
    schema.Field("pressThreshold", pressThreshold);
}

void AchievementTracker::Awake() {
    SingletonBehaviour::Awake();
    // An unregistered instance stops here and in Start, so it neither loads the counters nor
    // listens to events.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    kills = PrefsStore::GetScrambledInt(PrefKeys::achievementKills);
    presses = PrefsStore::GetScrambledInt(PrefKeys::achievementPresses);
}

void AchievementTracker::Start() {
    if (!IsRegistered()) return;
    // `done` must be filled before the handlers are attached, or an early event could report an
    // achievement again.
    Resubscribe();
    Subscribe();
}

void AchievementTracker::OnApplicationPause(bool paused) {
    // An unregistered instance still has its counters at 0 and would write those over the saved
    // ones.
    if (!paused || !IsRegistered()) return;
    PrefsStore::SetScrambledInt(PrefKeys::achievementKills, kills);
    PrefsStore::SetScrambledInt(PrefKeys::achievementPresses, presses);
}

void AchievementTracker::Subscribe() {
    UiManager::OnStartPressed.Add(this, &AchievementTracker::OnLevelStarting);
    UiManager::OnUiEvent14.Add(this, &AchievementTracker::OnMissionStep);
    RewardGrantButton::OnPressed.Add(this, &AchievementTracker::OnRewardButtonPressed);
    CardManager::OnPieceAdded.Add(this, &AchievementTracker::OnCardsChanged);
    CardManager::OnPiecesRestored.Add(this, &AchievementTracker::OnCardsChanged);
    ItemStore::OnItemGranted.Add(this, &AchievementTracker::OnItemsChanged);
    ItemStore::OnItemCountRefreshed.Add(this, &AchievementTracker::OnItemsChanged);
    LevelManager::OnResultsSaved.Add(this, &AchievementTracker::OnLevelWon);
    UnitBase::OnUnitKilled.Add(this, &AchievementTracker::OnUnitKilled);
    ResultsScreen::OnShown.Add(this, &AchievementTracker::ReportPending);
}

void AchievementTracker::Resubscribe() {
    for (int number = 1; number <= achievementCount; ++number) {
        // A pending mark counts as done, so an achievement earned before a restart is not earned
        // twice while it waits for ReportPending.
        done[number] = SocialHub::GetInstance().IsAchievementDone(GetAchievementId(number)) || IsPending(number);
    }
    // These two conditions rest on what is owned, so they can be tested without an event. They
    // come after the loop because Complete relies on the bits.
    OnCardsChanged();
    OnItemsChanged();
}

void AchievementTracker::ReportAllDone() const {
    if (!SocialHub::GetInstance().IsAuthenticated()) return;
    for (int number = 1; number <= achievementCount; ++number) {
        if (IsDone(number)) Report(number);
    }
}

void AchievementTracker::ReportPending() const {
    for (int number = 1; number <= achievementCount; ++number) {
        if (!IsDone(number) || !IsPending(number)) continue;
        Report(number);
        // Without the mark the next results screen does not report it again; the bit in `done`
        // stays.
        PrefsStore::DeleteScrambledKey(PrefKeys::AchievementPending(number));
    }
}

void AchievementTracker::Complete(int number) {
    if (IsDone(number)) return;
    done.set(number);
    Report(number);
}

void AchievementTracker::OnLevelStarting() {
    if (GameState::GetMode() == PlayMode::Event) Complete(Achievement::eventPlayed);
}

void AchievementTracker::OnRewardButtonPressed() {
    if (IsDone(Achievement::rewardClaimed)) return;
    presses = PrefsStore::AddToCount(presses);
    if (presses >= pressThreshold) Complete(Achievement::rewardClaimed);
}

void AchievementTracker::OnUnitKilled(UnitBase& unit) {
    if (IsDone(Achievement::killedAgain) || !unit.WasKilledBefore()) return;
    kills = PrefsStore::AddToCount(kills);
    if (kills < killThreshold) return;
    // Nothing is reported in the middle of play: the bit stops the counting now, and the saved
    // mark lets ReportPending send it later, even after a restart.
    done.set(Achievement::killedAgain);
    PrefsStore::SetScrambledInt(PrefKeys::AchievementPending(Achievement::killedAgain), 1);
}

void AchievementTracker::OnLevelWon() {
    if (GameState::GetMode() != PlayMode::Campaign) return;
    if (GameState::GetLevelSetting() == hardestDifficulty &&
        HoldsForEveryStage([](int level) { return GameState::IsLevelMarkedDone(PlayMode::Campaign, level); })) {
        Complete(Achievement::hardestCampaign);
    }
    OnLevelWonWithCard();

    const Ref<LevelManager> run = LevelManager::Instance;
    // A kill goal of 0 would be met by 0 kills, so it does not count as a sweep.
    if (GameState::GetLevel() == Achievement::stageToSweep && run && run->GetKillGoal() > 0 &&
        run->GetKills() == run->GetKillGoal()) {
        Complete(Achievement::stageSweptClean);
    }
}

// Wins are saved per card and stage, so they may be spread over many sessions. Card 2 leads to
// achievement 8 and card 11 to 17; a number of 1 or less leads to 1.
void AchievementTracker::OnLevelWonWithCard() {
    if (!CardManager::Exists()) return;
    const Card& card = CardManager::GetInstance().GetActiveCard();
    const int number =
        card.GetNumber() <= 1 ? Achievement::campaignWithFirstCard : Achievement::campaignWithCard + card.GetNumber();
    // The card limit is tested first because IsDone throws for numbers above achievementCount:
    // card 28 would give 34.
    if (card.GetNumber() > Achievement::lastRewardedCard || IsDone(number)) return;
    // Saved before the check, so that the stage just won counts in it.
    PrefsStore::SetInt(PrefKeys::WonWithCard(card.GetKey(), GameState::GetLevel()), 1);
    if (HoldsForEveryStage(
            [&](int level) { return PrefsStore::GetInt(PrefKeys::WonWithCard(card.GetKey(), level)) != 0; })) {
        Complete(number);
    }
}

// One mission still at 0 ends the check. Stage 3 gives achievement 23; with achievementCount at 33
// the numbers reach as far as stage 13, and Complete would throw beyond that.
void AchievementTracker::OnMissionStep() {
    if (GameState::GetMode() != PlayMode::Campaign || GameState::GetLevelSetting() != Achievement::missionDifficulty)
        return;
    const int level = GameState::GetLevel();
    for (int mission = 0; mission < Achievement::missionCount; ++mission) {
        if (PrefsStore::GetInt(PrefKeys::Mission(PlayMode::Campaign, level, mission, Achievement::missionDifficulty)) ==
            0)
            return;
    }
    Complete(Achievement::stageMissions + level);
}

void AchievementTracker::OnCardsChanged() {
    // Nothing drops in a scene without cards, or before the first stage is won, which is not having them all.
    if (!CardManager::Exists() || GameState::CountDoneLevels() == 0) return;
    if (!CardManager::GetInstance().HasDroppableCard()) Complete(Achievement::allCards);
}

void AchievementTracker::OnItemsChanged() {
    if (ItemStore::GetInstance().AreAllItemsOwned()) Complete(Achievement::allItems);
}
