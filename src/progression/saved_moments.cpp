/*
 * Stores moments as text and measures the time since them, correcting for a clock that was set
 * back. Write and Read both go through Now, which compares the clock with the last moment seen and
 * shifts the saved moments when it has gone backwards.
 */
#include "progression/saved_moments.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/core/debug.h"
#include "platform/core/excerpt.h"
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "progression/upgrades/upgrade_kind.h"

namespace {

std::string ToSavedText(DateTime utc) { return utc.ToUtcText(); }

std::optional<DateTime> ParseSaved(std::string_view text) { return DateTime::ParseSavedMoment(text); }

// A timer's key has to be listed here, or its moment stays ahead of a clock that was set back.
List<std::string> ListMomentKeys() {
    List<std::string> keys{PrefKeys::energySavedAt, PrefKeys::itemsSavedAt};
    for (const UpgradeKind kind : allUpgradeKinds)
        keys.push_back(PrefKeys::TimerSavedAt(PrefKeys::UpgradeName(static_cast<int>(kind))));
    return keys;
}

// Saved at 10:00 and last seen at 10:30, a clock now at 09:30 moves the moment to 09:00, so 30
// minutes still count as passed.
void MoveMomentsBack(double seconds) {
    Debug::LogWarning("The clock was set back by {:.0f} s; the timers keep the waits they had left", seconds);
    for (const std::string& key : ListMomentKeys()) {
        if (!PrefsStore::HasKey(key)) continue;
        if (const std::optional<DateTime> saved = ParseSaved(PrefsStore::GetString(key)))
            PrefsStore::SetString(key, ToSavedText(saved->AddSeconds(-seconds)));
    }
}

}  // namespace

DateTime SavedMoments::Now() {
    const DateTime now = DateTime::UtcNow();
    const std::optional<DateTime> lastSeen = PrefsStore::HasKey(PrefKeys::clockLastSeen)
                                                 ? ParseSaved(PrefsStore::GetString(PrefKeys::clockLastSeen))
                                                 : std::nullopt;
    if (lastSeen && now < *lastSeen) MoveMomentsBack(lastSeen->SecondsSince(now));
    // Replaced only after the shift above, which needs the old value. Nothing seen yet also
    // differs from now, so the first call stores it.
    if (lastSeen != now) PrefsStore::SetString(PrefKeys::clockLastSeen, ToSavedText(now));
    return now;
}

void SavedMoments::Write(std::string_view key) { PrefsStore::SetString(key, ToSavedText(Now())); }

DateTime SavedMoments::Read(std::string_view key) {
    // Called before the key is read, since it may rewrite the value under that key.
    const DateTime now = Now();
    if (!PrefsStore::HasKey(key)) return now;
    const std::string text = PrefsStore::GetString(key);
    const std::optional<DateTime> saved = ParseSaved(text);
    if (!saved) Debug::LogWarning("The saved value {} is no date: {}", key, Text::Excerpt(text));
    return saved.value_or(now);
}

double SavedMoments::SecondsSince(std::string_view key) {
    const DateTime saved = Read(key);
    return std::max(0.0, DateTime::UtcNow().SecondsSince(saved));
}
