/*
 * Passes saved values in two directions. Incoming, a change in the store refreshes the snapshot
 * and raises OnRemoteSnapshot, and TakeRemoteValues hands it over. Outgoing, the setters fill the
 * pending table and Flush writes it as one JSON object. The two are not mixed here: merging is up
 * to whoever takes the snapshot.
 */
#include "online/sync/cloud_prefs.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/sync/save_merge.h"
#include "platform/services/cloud_store_plugin.h"

namespace {

/// Read once, so that a progress reset, which deletes the saved switch, does not turn the sync back on.
bool isEnabled = false;
bool isInitialized = false;
std::string snapshot;
ServerJson::TextTable pending;

// Replaces the whole entry, so a key missing from the table goes missing from the cloud as well.
void WritePending() {
    CloudStorePlugin::Get().SetString(PrefKeys::cloudEntry, ServerJson::ToObject(pending).Serialize());
}

}  // namespace

void CloudPrefs::EnsureInitialized() {
    if (std::exchange(isInitialized, true)) return;
    isEnabled = PrefsStore::GetInt(PrefKeys::cloudEnabled, 1) == 1;
    CloudStorePlugin::OnKeysChanged.Add(&CloudPrefs::OnKeysChanged);
}

bool CloudPrefs::IsEnabled() {
    EnsureInitialized();
    return isEnabled;
}

void CloudPrefs::SetEnabled(bool enabled) {
    EnsureInitialized();
    isEnabled = enabled;
    PrefsStore::SetInt(PrefKeys::cloudEnabled, enabled);
    if (enabled) CloudStorePlugin::Get().Synchronize();
}

void CloudPrefs::Synchronize() {
    if (!IsEnabled()) return;
    // Reads the entry as if every key had just changed, without waiting for the store to report a
    // change.
    OnKeysChanged(CloudStorePlugin::Get().GetAllKeys());
    CloudStorePlugin::Get().Synchronize();
}

void CloudPrefs::OnKeysChanged(const List<std::string>& keys) {
    if (keys.Contains(PrefKeys::cloudEntry)) snapshot = CloudStorePlugin::Get().GetString(PrefKeys::cloudEntry);
    // A snapshot that still waits is announced again, even when the entry is not among the keys.
    if (HasRemoteValues()) OnRemoteSnapshot.Raise();
}

void CloudPrefs::Flush() {
    // An empty table is not written, as it would wipe the entry.
    if (IsEnabled() && HasPendingValues()) WritePending();
}

bool CloudPrefs::HasRemoteValues() { return !snapshot.empty(); }

std::optional<Json> CloudPrefs::TakeRemoteValues() {
    if (!HasRemoteValues()) return std::nullopt;
    // Emptied before it is parsed, so an unreadable snapshot is dropped instead of being tried
    // again.
    return ReadSavedValues(std::exchange(snapshot, {}), "the cloud");
}

void CloudPrefs::SetString(const std::string& key, std::string value) { pending[key] = std::move(value); }

int CloudPrefs::GetInt(const std::string& key, int fallback) { return PrefsStore::ParseInt(GetString(key), fallback); }

float CloudPrefs::GetFloat(const std::string& key, float fallback) {
    return PrefsStore::ParseFloat(GetString(key), fallback);
}

std::string CloudPrefs::GetString(const std::string& key, const std::string& fallback) {
    return HasKey(key) ? pending.At(key) : fallback;
}

bool CloudPrefs::HasKey(const std::string& key) { return pending.Contains(key); }
bool CloudPrefs::DeleteKey(const std::string& key) { return pending.Remove(key); }
bool CloudPrefs::HasPendingValues() { return !pending.empty(); }

void CloudPrefs::ClearAll() {
    pending.clear();
    // Written directly, because Flush skips an empty table.
    WritePending();
}

void CloudPrefs::ClearLocal() {
    pending.clear();
    snapshot.clear();
}
