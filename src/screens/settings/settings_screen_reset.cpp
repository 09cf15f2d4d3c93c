/*
 * Wipes the player's progress once a native alert has been confirmed. AskResetProgress puts the
 * question, OnResetAlertButton judges the answer, and ResetProgress does the work in a fixed
 * order. It copies the values to keep, clears the progress, resets the managers that exist and
 * writes the copies back. The level, the boss records and the cloud switch follow, and a flag on
 * the screen notes that a reset took place.
 */
#include "foundation/localization/localization.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/statistics_tracker.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/analytics_service.h"
#include "online/device/native_utils.h"
#include "online/notifications/reminder_scheduler.h"
#include "progression/achievement_tracker.h"
#include "progression/cards/card_manager.h"
#include "progression/energy_timer.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "progression/reward_manager.h"
#include "progression/upgrades/upgrade_timers.h"
#include "screens/settings/settings_screen.h"

namespace {

constexpr const char* confirmKey = "settings.reset.confirm";

/// What a reset must not take away: the language, the way of steering, and what the version check has learnt. The
/// steering would otherwise hold for the rest of the run and be lost at the next start.
class SurvivingValues {
public:
    SurvivingValues() {
        for (const char* key : {PrefKeys::buildVersion, PrefKeys::seenUpdateVersion, PrefKeys::seenMessageVersion}) {
            versions.emplace_back(key, PrefsStore::GetFloat(key));
        }
    }

    // A missing language or steering key was read as -1. Writing that back would turn "nothing
    // chosen" into a stored choice, so a language of 2 is restored as 2, while -1 leaves the key
    // alone.
    void WriteBack() const {
        if (language >= 0) PrefsStore::SetInt(PrefKeys::language, language);
        if (controlMode >= 0) PrefsStore::SetInt(PrefKeys::controlMode, controlMode);
        PrefsStore::SetInt(PrefKeys::versionFirstRun, isFirstRun);
        for (const auto& [key, version] : versions) PrefsStore::SetFloat(key, version);
    }

private:
    int language = PrefsStore::GetInt(PrefKeys::language, -1);
    int controlMode = PrefsStore::GetInt(PrefKeys::controlMode, -1);
    int isFirstRun = PrefsStore::GetInt(PrefKeys::versionFirstRun);
    List<std::pair<const char*, float>> versions;
};

/// A manager that this scene lacks keeps nothing in memory, and its saved state has already gone with the reset.
template <class Manager>
void IfRunning(void (Manager::*reset)()) {
    if (Manager::Exists()) (Manager::GetInstance().*reset)();
}

void ResetRunningManagers() {
    IfRunning(&ItemStore::ResetCounts);
    IfRunning(&CardManager::ResetCards);
    IfRunning(&AchievementTracker::Resubscribe);
    IfRunning(&UpgradeTimers::ResetAllTimers);
    IfRunning(&EnergyTimer::RefillFull);
    IfRunning(&RewardManager::ResetProgress);
    // Static calls, which need no check for an instance.
    GameState::SaveVolumes();
    StatisticsTracker::ResetPlayTime();
    IfRunning(&ReminderScheduler::TurnOff);
    // IfRunning takes only methods without arguments, so the check is written out here.
    if (AdMediation::Exists()) AdMediation::GetInstance().ResetShowCounts(true);
}

// Levels run from 1 to stageCount inclusive, difficulties from 0 to one below difficultyCount.
// With three keys to a pair, 2 levels and 3 difficulties would mean 18 deletions.
void DeleteBossRecords() {
    for (int level = 1; level <= GameState::stageCount; ++level) {
        for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
            PrefsStore::DeleteScrambledKey(PrefKeys::BossKills(level, difficulty));
            PrefsStore::DeleteScrambledKey(PrefKeys::BossFirstKill(level, difficulty));
            PrefsStore::DeleteScrambledKey(PrefKeys::BossAttempts(level, difficulty));
        }
    }
}

}  // namespace

void SettingsScreen::AskResetProgress() {
    NativeUtils::SetAlertHandler(this, &SettingsScreen::OnResetAlertButton);
    NativeUtils::ShowAlert(Localization::Get("settings.reset"), Localization::Get("settings.reset.question"),
                           {Localization::Get(confirmKey), Localization::Get("ui.cancel")});
}

// The alert reports the title of the pressed button, so it is compared with the same localised
// text that labelled the button. Another title, cancel included, leaves the progress as it was.
// The handler goes first, so neither path leaves it behind.
void SettingsScreen::OnResetAlertButton(const std::string& title) {
    NativeUtils::RemoveAlertHandler(this, &SettingsScreen::OnResetAlertButton);
    if (title != Localization::Get(confirmKey)) return;
    ResetProgress();
    AnalyticsService::GetInstance().LogEvent("settings", "progressReset", false);
}

void SettingsScreen::ResetProgress() {
    // Has to be built before ResetAll, because its constructor is what reads the old values.
    const SurvivingValues surviving;
    PlayerProgress::ResetAll();
    ResetRunningManagers();
    // Follows both resets, so that neither can wipe the restored values again.
    surviving.WriteBack();
    GameState::SetLevel(1);
    GameState::SetLevelSetting(0);
    DeleteBossRecords();
    // Otherwise the cloud would bring the progress back.
    SwitchCloudOff();
    progressReset = true;
}
