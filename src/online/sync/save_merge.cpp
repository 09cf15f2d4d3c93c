/*
 * Folds single values into the saved ones. Merge finds a value's entry by its stored key, undoes
 * the scrambling, sends first-kill dates to KeepEarlierDate and hands numbers to MergeNumber,
 * which picks the rule by kind. A skipped value is logged and MergeAll goes on with the rest. The
 * events for items and cards are raised only after a saved value has changed.
 */
#include "online/sync/save_merge.h"

#include <limits>

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/sync/cloud_save_sync.h"
#include "platform/core/excerpt.h"
#include "progression/items/item_id.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"

namespace {

using Source = SaveMerge::Source;

constexpr int largestInt = std::numeric_limits<int>::max();
constexpr int missionDone = 1;

void RaiseInt(const std::string& key, int remote) {
    if (remote > PrefsStore::GetInt(key)) PrefsStore::SetInt(key, remote);
}

/// Only the server may hand over a mission that the map has yet to show as new.
void MergeMission(const std::string& key, int remote, Source source) {
    // Done always wins, even over a higher saved value. With 0 saved, a remote 2 is stored as 2
    // from the server but as 1 from the cloud; with 1 saved it changes nothing, and neither does a
    // remote 0.
    if (remote != missionDone && (remote <= 0 || PrefsStore::GetInt(key) != 0)) return;
    PrefsStore::SetInt(key, source == Source::Server ? remote : missionDone);
}

bool RaiseScrambledInt(const std::string& key, int remote) {
    if (remote <= PrefsStore::GetScrambledInt(key)) return false;
    PrefsStore::SetScrambledInt(key, remote);
    return true;
}

// Joins two masks bit by bit: 5 with 3 gives 7. A mask that adds no bit reports false, so no event
// follows, and a negative one is refused, as its sign bit would be taken over.
bool UnitePieces(const std::string& key, int remote) {
    const int local = PrefsStore::GetScrambledInt(key);
    if (remote < 0 || (local | remote) == local) return false;
    PrefsStore::SetScrambledInt(key, local | remote);
    return true;
}

/// No more than play can give: a timed item's effect is multiplied by its count, which play never raises above one,
/// and a permanent item stops at its largest count. Only the item store knows that count, and it wakes at launch.
int CapItemCount(const std::string& key, int remote) {
    // Numbers above permanentItemCount are the timed items.
    for (int number = permanentItemCount + 1; number <= itemCount; ++number) {
        if (key == PrefKeys::Item(number)) return std::min(remote, timedItemUnits);
    }
    const Ref<ItemBase> item = ItemStore::Exists() ? ItemStore::GetInstance().GetDefinition(key) : nullptr;
    // Without the store or a definition the count passes uncapped.
    return item ? std::min(remote, item->GetMaxCount()) : remote;
}

void MergeUpgrade(const std::string& key, int remote, Source source) {
    // Relies on the key being that of one of allUpgradeKinds.
    const UpgradeKind kind = *std::ranges::find(
        allUpgradeKinds, key, [](UpgradeKind each) { return PrefKeys::UpgradeLevel(static_cast<int>(each)); });
    const int level = std::min(remote, GetUpgradeCap(kind));
    // A device that has saved no level still holds the starting one: at a start of 1, a remote 1
    // is no gain.
    const int unsaved = GetStartingLevel(kind);
    if (level <= std::max(unsaved, PrefsStore::GetScrambledInt(key, unsaved))) return;

    // Reached only for a real raise, so that an equal or lower level leaves a running upgrade
    // alone.
    CloudSaveSync::CancelUpgradeTimer(PrefKeys::UpgradeName(static_cast<int>(kind)));
    PlayerProgress::RaiseUpgradeLevel(kind, level);
    if (kind == UpgradeKind::U0 && source == Source::Cloud) PlayerProgress::SetPhase(PlayerProgress::phaseRegular);
}

/// A device without a count of kills takes any; one without a count of attempts has none to beat.
void LowerBossCount(const std::string& key, int remote) {
    const int unsaved = key.starts_with(PrefKeys::bossKillsPrefix) ? largestInt : 0;
    // A remote 3 replaces a saved 5, while a count equal to the saved one changes nothing.
    if (remote >= 0 && remote < PrefsStore::GetScrambledInt(key, unsaved)) PrefsStore::SetScrambledInt(key, remote);
}

std::optional<DateTime> ParseKillDate(std::string_view text) {
    const List<std::string> fields = Text::Split(text, Formats::dateSeparator);
    if (fields.Count() != 3) return std::nullopt;
    const auto field = [&](int index) { return PrefsStore::ParseInt(fields[index]); };
    // The stored order is day, month, year; it is turned round and padded, so that day 7 becomes
    // 07 at the end.
    return DateTime::Parse(Text::Format("{:04}-{:02}-{:02}", field(2), field(1), field(0)));
}

void KeepEarlierDate(const std::string& key, const std::string& text) {
    const std::optional<DateTime> remote = ParseKillDate(text);
    const std::optional<DateTime> local = ParseKillDate(PrefsStore::GetScrambledString(key));
    // A device without a readable date takes any readable one. The text is stored as it came, not
    // rewritten from the parsed date.
    if (remote && (!local || *remote < *local)) PrefsStore::SetScrambledString(key, text);
}

void MergeNumber(const SaveMerge& merge, const SaveRegistry::Entry& entry, int remote) {
    const std::string& key = entry.plainKey;
    switch (entry.kind) {
        case MergeKind::RaiseInt: return RaiseInt(key, remote);
        case MergeKind::MissionResult: return MergeMission(key, remote, merge.source);
        case MergeKind::UpgradeLevel: return MergeUpgrade(key, remote, merge.source);
        case MergeKind::StageStatistic: return LowerBossCount(key, remote);
        case MergeKind::StarBonus: return PlayerProgress::AddGrantedStars(remote);
        case MergeKind::RaiseScrambledInt: RaiseScrambledInt(key, remote); return;
        case MergeKind::ItemValue:
            if (RaiseScrambledInt(key, CapItemCount(key, remote))) merge.onItemRaised.Raise(key);
            return;
        case MergeKind::SlotValue:
            if (UnitePieces(key, remote)) merge.onSlotRaised.Raise(key);
            return;
    }
}

void WarnOfSkipped(const std::string& key, const char* reason) {
    Debug::LogWarning("The saved value \"{}\" is not merged: {}", Text::Excerpt(key), reason);
}

}  // namespace

void SaveMerge::Merge(const std::string& key, const std::string& value) const {
    const SaveRegistry::Entry* entry = registry.Find(key);
    if (!entry) return WarnOfSkipped(key, "its key is unknown");
    // Text that cannot be unscrambled becomes empty, and then fails as a number or a date below.
    const std::string text = entry->IsScrambled() ? PrefsStore::Unscramble(value).value_or("") : value;
    // Dates leave before the number check, which they would not pass.
    if (entry->plainKey.starts_with(PrefKeys::bossFirstKillPrefix)) return KeepEarlierDate(entry->plainKey, text);
    const std::optional<int> number = Text::ParseInt(text);
    if (!number) return WarnOfSkipped(entry->plainKey, "it is no number");
    MergeNumber(*this, *entry, *number);
}

void SaveMerge::MergeAll(const Json& values) const {
    for (const auto& [key, value] : values.GetMembers()) {
        if (value.IsString()) {
            Merge(key, value.ToText());
        } else {
            WarnOfSkipped(key, "it is no text");
        }
    }
}

std::optional<Json> ReadSavedValues(std::string_view text, std::string_view origin) {
    std::optional<Json> values = Json::Parse(text);
    if (values && values->IsObject()) return values;
    // Only the size is logged, not the saved game itself.
    Debug::LogError("The saved game from {} cannot be read ({} bytes)", origin, text.size());
    return std::nullopt;
}
