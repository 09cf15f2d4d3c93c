/*
 * Holds reports in memory and saves them, scrambled, as numbered entries in the preferences. A
 * saved store is a count and the fields of the entries from 0 to count - 1, written by SaveEntries
 * and read by LoadEntries. Load merges into what the stores already hold, so it suits stores that
 * have not been loaded before.
 */
#include "online/social/report_stores.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

namespace {

constexpr float complete = 100;

/// One numbered entry of a saved store.
struct Entry {
    std::string Read(const char* field) const {
        return PrefsStore::GetScrambledString(PrefKeys::ReportField(store, field, index));
    }
    void Write(const char* field, const std::string& text) const {
        PrefsStore::SetScrambledString(PrefKeys::ReportField(store, field, index), text);
    }
    int ReadInt() const { return PrefsStore::ParseInt(Read("value")); }
    float ReadFloat() const { return PrefsStore::ParseFloat(Read("value")); }
    void WriteValue(const Text::Argument& number) const { Write("value", Text::FormatList("{}", {number})); }
    // Overloading lets SaveEntries treat numbers and requests alike, though a request has two
    // fields in place of a value.
    void WriteValue(const ReportStores::Request& request) const {
        Write("json", request.json);
        Write("extra", request.extra);
    }

    const char* store;
    int index;
};

void SaveCount(const char* store, int count) { PrefsStore::SetScrambledInt(PrefKeys::ReportCount(store), count); }

template <class Value>
void SaveEntries(const char* store, const OrderedMap<std::string, Value>& entries) {
    // The count limits what is read. After saving three entries and later one, entries 1 and 2
    // remain in the preferences but are ignored.
    if (!entries.empty()) SaveCount(store, entries.Count());
    int index = 0;
    for (const auto& [id, value] : entries) {
        const Entry entry{store, index++};
        entry.Write("id", id);
        entry.WriteValue(value);
    }
}

/// Leaves out those without an id.
List<std::pair<std::string, Entry>> LoadEntries(const char* store) {
    List<std::pair<std::string, Entry>> entries;
    const int count = PrefsStore::GetScrambledInt(PrefKeys::ReportCount(store));
    for (int index = 0; index < count; ++index) {
        const Entry entry{store, index};
        if (std::string id = entry.Read("id"); !id.empty()) entries.emplace_back(std::move(id), entry);
    }
    return entries;
}

}  // namespace

void ReportStores::KeepHigherScore(const std::string& leaderboardId, std::int64_t score) {
    const std::int64_t* const held = pendingScores.Find(leaderboardId);
    // An equal or lower score changes nothing: with 500 held, 400 is ignored and 600 takes its
    // place.
    if (!held || score > *held) pendingScores[leaderboardId] = score;
}

bool ReportStores::RecordAchievement(const std::string& id, float percent) {
    if (completedAchievements.Contains(id)) return false;
    // At 100 percent the achievement enters both maps. This one blocks later calls, while the
    // other waits for the confirmation.
    if (percent >= complete) completedAchievements[id] = percent;
    achievementProgress[id] = percent;
    return true;
}

void ReportStores::ClearRequests() {
    requests.clear();
    // Save skips an empty store, so without this 0 the cleared requests would return with the next
    // Load.
    SaveCount(PrefKeys::pendingRequests, 0);
}

void ReportStores::Save() const {
    SaveEntries(PrefKeys::pendingScores, pendingScores);
    SaveEntries(PrefKeys::pendingAchievementProgress, achievementProgress);
    SaveEntries(PrefKeys::pendingAchievements, completedAchievements);
    // Written even when it is 0, which SaveEntries would skip, so that this store can be saved as
    // empty.
    SaveCount(PrefKeys::pendingAchievements, completedAchievements.Count());
    SaveEntries(PrefKeys::pendingRequests, requests);
    SaveEntries(PrefKeys::pendingCounters, counters);
    SaveEntries(PrefKeys::pendingValues, values);
    if (!markers.empty()) SaveCount(PrefKeys::pendingMarkers, markers.Count());
    for (int index = 0; index < markers.Count(); ++index)
        Entry{PrefKeys::pendingMarkers, index}.Write("id", markers[index]);
}

void ReportStores::Load() {
    for (const auto& [id, entry] : LoadEntries(PrefKeys::pendingScores)) {
        // Scores have 64 bits, so ReadInt would be too narrow. Text that is no number counts as 0.
        KeepHigherScore(id, Text::ParseLong(entry.Read("value")).value_or(0));
    }
    // The scores are now in memory. If they are all confirmed in this run, Save skips the empty
    // store, and the old count would bring them back.
    SaveCount(PrefKeys::pendingScores, 0);
    for (const auto& [id, entry] : LoadEntries(PrefKeys::pendingAchievementProgress)) {
        achievementProgress[id] = entry.ReadFloat();
    }
    for (const auto& [id, entry] : LoadEntries(PrefKeys::pendingAchievements)) {
        if (entry.ReadFloat() >= complete) completedAchievements[id] = entry.ReadFloat();
    }
    for (const auto& [id, entry] : LoadEntries(PrefKeys::pendingRequests)) {
        if (!entry.Read("json").empty()) requests[id] = {entry.Read("json"), entry.Read("extra")};
    }
    // Counters are added to what is held, while the values below replace it, so a second Load
    // would count them twice.
    for (const auto& [key, entry] : LoadEntries(PrefKeys::pendingCounters)) counters[key] += entry.ReadInt();
    for (const auto& [key, entry] : LoadEntries(PrefKeys::pendingValues)) values[key] = entry.ReadInt();
    for (const auto& [marker, entry] : LoadEntries(PrefKeys::pendingMarkers)) {
        if (!markers.Contains(marker)) markers.push_back(marker);
    }
}
