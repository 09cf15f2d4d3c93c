/*
 * Lists the keys that travel to the cloud and applies the rules of SaveMerge to them. RegisterKeys
 * has to run first, because an unregistered key is neither merged nor collected. Merging writes to
 * the device's saved values; collecting reads them in stored form for CloudPrefs to flush.
 */
#include "online/sync/cloud_save_sync.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/sync/cloud_prefs.h"
#include "online/sync/save_merge.h"
#include "progression/upgrades/upgrade_timers.h"

namespace {

constexpr int bossCount = 9;

SaveRegistry registry;

// Holds references to the registry and the events, which are static and so outlive it.
SaveMerge GetRules() {
    return {SaveMerge::Source::Cloud, registry, CloudSaveSync::OnItemValueRaised, CloudSaveSync::OnSlotValueRaised};
}

void RegisterStage(PlayMode mode, int level) {
    registry.AddStage(mode, level);
    // Added here and not in AddStage, which also fills the server's registry, where best scores do
    // not travel.
    registry.Add(PrefKeys::BestScore(mode, level), MergeKind::RaiseScrambledInt);
}

void RegisterBoss(int level) {
    for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
        // The first kill is a date under the same kind; SaveMerge tells it apart by its key's
        // prefix.
        for (const auto compose : {PrefKeys::BossKills, PrefKeys::BossFirstKill, PrefKeys::BossAttempts}) {
            registry.Add(compose(level, difficulty), MergeKind::StageStatistic);
        }
    }
}

}  // namespace

void CloudSaveSync::RegisterKeys() {
    registry.Add(PrefKeys::playCount, MergeKind::RaiseInt);
    for (int level = 1; level <= GameState::stageCount; ++level) RegisterStage(PlayMode::Campaign, level);
    RegisterStage(PlayMode::Arena, 1);
    registry.AddBelongings();
    for (int level = 1; level <= bossCount; ++level) RegisterBoss(level);
}

void CloudSaveSync::Merge(const std::string& key, const std::string& value) { GetRules().Merge(key, value); }

void CloudSaveSync::MergeAll(const Json& values) { GetRules().MergeAll(values); }

void CloudSaveSync::CollectLocalValues() {
    for (const auto& [key, value] : registry.CollectValues()) CloudPrefs::SetString(key, value);
}

void CloudSaveSync::CancelUpgradeTimer(std::string_view kindName) {
    if (UpgradeTimers::Exists()) return UpgradeTimers::GetInstance().CancelTimer(kindName);
    // Both flags are cleared, so that the saved timer counts as neither running nor finished.
    PrefsStore::SetScrambledInt(PrefKeys::TimerRunning(kindName), 0);
    PrefsStore::SetScrambledInt(PrefKeys::TimerFinished(kindName), 0);
}
