/*
 * Keeps the travelling values under their stored keys, with the plain key and the merge kind in
 * each entry. An arriving key can thus be looked up as it is, while CollectValues reads the device
 * by plain key. ReadStoredForm puts each value into the form that SaveMerge takes apart.
 */
#include "online/sync/save_registry.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

namespace {

// Gives nothing for a key the device does not hold, so that it is left out rather than sent as
// zero.
std::optional<std::string> ReadStoredForm(const SaveRegistry::Entry& entry) {
    const std::string& key = entry.plainKey;
    if (!entry.IsScrambled()) {
        return PrefsStore::HasKey(key) ? std::optional(std::to_string(PrefsStore::GetInt(key))) : std::nullopt;
    }
    if (!PrefsStore::HasScrambledKey(key)) return std::nullopt;
    // A date would not survive being read as a number.
    if (key.starts_with(PrefKeys::bossFirstKillPrefix))
        return PrefsStore::Scramble(PrefsStore::GetScrambledString(key));
    const int fallback = entry.kind == MergeKind::RaiseScrambledInt ? -1 : 0;
    return PrefsStore::Scramble(std::to_string(PrefsStore::GetScrambledInt(key, fallback)));
}

}  // namespace

void SaveRegistry::Add(std::string plainKey, MergeKind kind) {
    const Entry entry{std::move(plainKey), kind};
    // The kind decides whether the key is scrambled, so the entry is made first.
    entries[entry.IsScrambled() ? PrefsStore::Scramble(entry.plainKey) : entry.plainKey] = entry;
}

void SaveRegistry::AddStage(PlayMode mode, int level) {
    Add(PrefKeys::StageState(mode, level), MergeKind::RaiseInt);
    for (int mission = 0; mission < missionCount; ++mission) {
        for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty) {
            Add(PrefKeys::Mission(mode, level, mission, difficulty), MergeKind::MissionResult);
        }
    }
}

void SaveRegistry::AddBelongings() {
    // The order counts: CollectValues lists the entries as they were added.
    for (const int kind : {0, 1, 2, 4, 5, 6, 3, 7}) Add(PrefKeys::UpgradeLevel(kind), MergeKind::UpgradeLevel);
    for (int item = 1; item <= itemCount; ++item) Add(PrefKeys::Item(item), MergeKind::ItemValue);
    for (int card = 1; card <= cardCount; ++card) Add(PrefKeys::CardPieces(card), MergeKind::SlotValue);
}

ServerJson::TextTable SaveRegistry::CollectValues() const {
    ServerJson::TextTable values;
    for (const auto& [storedKey, entry] : entries) {
        if (std::optional<std::string> value = ReadStoredForm(entry)) values[storedKey] = std::move(*value);
    }
    return values;
}
