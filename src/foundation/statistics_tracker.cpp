/*
 * Subscribes to events of the game and turns them into saved flags, saved counts and analytics
 * events. Milestones and run counts live in the scrambled preferences and are read from there at
 * each use. Play time and the coin total are held in static fields instead, loaded in Awake and
 * written back by SaveTotals on pause, quit and destruction. Play time is the saved sum plus the
 * stretch since `timeMark`, so whatever changes one of the two has to keep the other in step.
 */
#include "foundation/statistics_tracker.h"

#include "effects/animation/animation_cue_relay.h"
#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/scripted_level_manager.h"
#include "online/analytics/analytics_service.h"
#include "online/sync/cloud_sync_controller.h"
#include "progression/energy_timer.h"
#include "screens/hangar/drawer_buttons.h"
#include "screens/hangar/energy_buttons.h"
#include "screens/hangar/upgrade_badge_button.h"

VELTRANE_COMPONENT(StatisticsTracker);

namespace {

// Milestones are saved under these names, and the reported ones reach analytics by them.
constexpr const char* prologueStarted = "prologueStarted";
// These texts are part of the save's keys: under a new name, a milestone already reached would
// read as not reached and be reported again.
constexpr const char* prologueFinished = "prologueFinished";
constexpr const char* cloudEnabled = "cloudEnabled";
// This milestone and the next two are only set as flags through Reach, and are not sent to
// analytics here.
constexpr const char* energyAdPressed = "energyAdPressed";
constexpr const char* levelLeft = "levelLeft";
constexpr const char* energyRanOut = "energyRanOut";

// GetMilestones hands out a view of this array and LogAll walks it, so a new milestone has to be
// added here to show up in either.
constexpr std::array milestones = {prologueStarted, prologueFinished, cloudEnabled,
                                   energyAdPressed, levelLeft,        energyRanOut};

constexpr const char* progressCategory = "progress";
constexpr const char* servicesCategory = "services";
constexpr const char* menuCategory = "menu";

bool IsReached(const char* milestone) { return PrefsStore::GetScrambledInt(PrefKeys::Milestone(milestone)) != 0; }

void Reach(const char* milestone) { PrefsStore::SetScrambledInt(PrefKeys::Milestone(milestone), 1); }

void Report(const char* category, const std::string& action) {
    AnalyticsService::GetInstance().LogEvent(category, action, false);
}

void ReportOnce(const char* category, const char* milestone) {
    if (IsReached(milestone)) return;
    // The flag is set before the event is sent, so a failure in Report can lose the event but not
    // repeat it.
    Reach(milestone);
    Report(category, milestone);
}

// Sent for every run, unlike the milestones. The mode key and level setting are those selected at
// the moment of the call.
void ReportRun(const char* outcome) {
    Report(progressCategory, Text::Format("{}{}{}.{}", GameState::GetModeKey(), PrefKeys::separator,
                                          GameState::GetLevelSetting(), outcome));
}

// The key follows the current selection, so a caller that reads a counter and writes it back must
// do both before the mode or level changes.
std::string RunsWonKey() { return PrefKeys::RunsWon(GameState::GetModeKey(), GameState::GetLevelSetting()); }

std::string RunsLostKey() { return PrefKeys::RunsLost(GameState::GetModeKey(), GameState::GetLevelSetting()); }

}  // namespace

void StatisticsTracker::Awake() {
    SingletonBehaviour::Awake();
    // A duplicate must stop here. It would otherwise handle each event a second time, and replace
    // the shared totals with the older ones from the save.
    if (!IsRegistered()) return;
    timeMark = Time::GetPreciseRealtimeSinceStartup();
    savedPlayTime = PrefsStore::GetScrambledFloat(PrefKeys::playTime);
    coinTotal = PrefsStore::GetScrambledInt(PrefKeys::coinTotal);
    AnimationCueRelay::OnCue1.Add(this, &StatisticsTracker::OnPrologueStarted);
    ScriptedLevelManager::OnScriptedLevelCompleted.Add(this, &StatisticsTracker::OnPrologueFinished);
    CloudSyncController::OnCloudEnabled.Add(this, &StatisticsTracker::OnCloudEnabled);
    LevelManager::OnResultsSaved.Add(this, &StatisticsTracker::OnRunWon);
    LevelManager::OnLevelCompleted.Add(this, &StatisticsTracker::OnRunLost);
    EnergyTimer::OnUnitSpent.Add(this, &StatisticsTracker::OnEnergySpent);
    EnergyAdButton::OnPressed.Add(this, &StatisticsTracker::OnEnergyAdPressed);
    UpgradeBadgeButton::OnPressed.Add(this, &StatisticsTracker::OnShopPressed);
    MenuDrawerButton::OnPressed.Add(this, &StatisticsTracker::OnDrawerPressed);
}

void StatisticsTracker::OnDestroy() {
    // Comes before the base's OnDestroy, after which IsRegistered is false and the totals would go
    // unsaved.
    if (IsRegistered()) SaveTotals();
    SingletonBehaviour::OnDestroy();
}

// With 100 seconds saved and the mark at 20, a pause at 50 saves 130. A return at 80 moves the
// mark to 80, so the 30 seconds away are not counted.
void StatisticsTracker::OnApplicationPause(bool paused) {
    if (paused) {
        SaveTotals();
    } else {
        timeMark = Time::GetPreciseRealtimeSinceStartup();
    }
    // Set last: SaveTotals has to see the old value, or GetPlayTime would leave out the stretch
    // that the pause has just ended.
    isInBackground = paused;
}

void StatisticsTracker::OnApplicationQuit() { SaveTotals(); }

float StatisticsTracker::GetPlayTime() {
    // The difference is taken in double and only then narrowed, so short stretches stay exact even
    // when the real time has grown large.
    return savedPlayTime + static_cast<float>(isInBackground ? 0 : Time::GetPreciseRealtimeSinceStartup() - timeMark);
}

void StatisticsTracker::SetCoinTotal(int coins) {
    if (IsReached(prologueFinished)) coinTotal = coins;
}

int StatisticsTracker::GetEventCounter() { return PrefsStore::GetScrambledInt(PrefKeys::energyEventCount); }

// Changes only the fields; the save keeps the old totals until SaveTotals runs next.
void StatisticsTracker::ResetPlayTime() {
    savedPlayTime = 0;
    coinTotal = 0;
    timeMark = Time::GetPreciseRealtimeSinceStartup();
}

void StatisticsTracker::SaveTotals() {
    // The running stretch is added before the mark moves. Moving the mark first would lose that
    // stretch, and not moving it would count it again at the next save.
    savedPlayTime = GetPlayTime();
    timeMark = Time::GetPreciseRealtimeSinceStartup();
    PrefsStore::SetScrambledInt(PrefKeys::coinTotal, coinTotal);
    PrefsStore::SetScrambledFloat(PrefKeys::playTime, savedPlayTime);
}

void StatisticsTracker::MarkOnce() { Reach(levelLeft); }

std::span<const char* const> StatisticsTracker::GetMilestones() { return milestones; }

// Play time includes the stretch still running and coins come from memory, so both can be ahead of
// what is saved.
void StatisticsTracker::LogAll() {
    Debug::Log("Play time: {}", GetPlayTime());
    Debug::Log("Coins: {}", coinTotal);
    Debug::Log("Energy spent: {}", GetEventCounter());
    for (const char* milestone : milestones) Debug::Log("{}: {}", milestone, IsReached(milestone));
}

int StatisticsTracker::GetLevelCounterS1() { return PrefsStore::GetScrambledInt(RunsWonKey()); }
void StatisticsTracker::SetLevelCounterS1(int runs) { PrefsStore::SetScrambledInt(RunsWonKey(), runs); }
int StatisticsTracker::GetLevelCounterS2() { return PrefsStore::GetScrambledInt(RunsLostKey()); }
void StatisticsTracker::SetLevelCounterS2(int runs) { PrefsStore::SetScrambledInt(RunsLostKey(), runs); }

void StatisticsTracker::OnPrologueStarted() { ReportOnce(progressCategory, prologueStarted); }
void StatisticsTracker::OnPrologueFinished() { ReportOnce(progressCategory, prologueFinished); }
void StatisticsTracker::OnCloudEnabled() { ReportOnce(servicesCategory, cloudEnabled); }
void StatisticsTracker::OnRunWon() { ReportRun("won"); }
void StatisticsTracker::OnRunLost() { ReportRun("lost"); }
void StatisticsTracker::OnShopPressed() { Report(menuCategory, "shop"); }
void StatisticsTracker::OnDrawerPressed() { Report(menuCategory, "drawer"); }
void StatisticsTracker::OnEnergyAdPressed() { Reach(energyAdPressed); }

void StatisticsTracker::OnEnergySpent(int unitsLeft) {
    // Saved at once, since this count has no field that SaveTotals could write later.
    PrefsStore::SetScrambledInt(PrefKeys::energyEventCount, PrefsStore::AddToCount(GetEventCounter()));
    if (unitsLeft == 0) Reach(energyRanOut);
}
