/*
 * Serves typed preferences from the cache in memory and records which keys the next save must
 * write. Reads and writes share one lookup, which also counts them. Keys whose saved value could
 * not be used are held apart: reads note the fallback they gave, and writes compare against those
 * notes before they replace anything. Only the commit goes on to the profile.
 */
#include "platform/storage/player_prefs.h"

#include "platform/storage/pref_cache.h"
#include "platform/storage/profile.h"

namespace {

// Null means absent, which includes held keys, since they are left out of the table. The pointer
// leads into the table and is good only until that entry is erased.
const PrefValue* Find(std::string_view key) {
    ++PrefCache::Get().lookups;
    const PrefTable& values = PrefCache::Get().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const PrefValue* found = Find(key);
    if (!found) PlayerPrefs::NoteFallback(key, fallback);
    // For a null pointer get_if gives null too, so an absent key and one of another type both end
    // in the fallback. Only the absent one was noted above.
    const T* value = std::get_if<T>(found);
    return value ? *value : fallback;
}

/// A manager that saves its whole state, as at the quit, writes back what it was given for a held value.
bool IsHeldAsPlaySawIt(std::string_view key, const PrefValue& value) {
    PrefCache& cache = PrefCache::Get();
    if (cache.heldKeys.empty()) return false;
    const auto held = cache.heldKeys.find(std::string(key));
    if (held == cache.heldKeys.end()) return false;
    const auto given = cache.heldFallbacks.find(key);
    // The type counts as well as the number: if play was given the int 0, writing the int 0 keeps
    // the held value, but the float 0 or the int 5 replaces it.
    if (given != cache.heldFallbacks.end() && given->second.contains(value)) return true;
    // From here on the key is an ordinary one, and the caller stores the new value over the held
    // one.
    cache.heldFallbacks.erase(std::string(key));
    cache.heldKeys.erase(held);
    return false;
}

void Set(std::string_view key, PrefValue value) {
    // An equal value of the same type leaves the key unmarked, so setting it every frame causes no
    // writes to the save.
    if (const PrefValue* old = Find(key); old && *old == value) return;
    if (IsHeldAsPlaySawIt(key, value)) return;
    PrefCache::Get().values.insert_or_assign(std::string(key), std::move(value));
    PrefCache::Get().unsavedKeys.emplace(key);
}

}  // namespace

PrefCache& PrefCache::Get() {
    static PrefCache cache;
    return cache;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void PlayerPrefs::NoteFallback(std::string_view key, PrefValue fallback) {
    PrefCache& cache = PrefCache::Get();
    // Fallbacks for keys that are merely absent are not kept. A held key collects each different
    // one, as callers may ask with different defaults.
    if (!cache.heldKeys.empty() && cache.heldKeys.contains(std::string(key)))
        cache.heldFallbacks[std::string(key)].insert(std::move(fallback));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

List<std::string> PlayerPrefs::GetKeys() {
    List<std::string> keys;
    for (const auto& entry : PrefCache::Get().values) keys.push_back(entry.first);
    return keys;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Marked only if something was erased. A marked key without a value in the table is what tells
    // the save to delete its row.
    if (PrefCache::Get().values.erase(std::string(key))) PrefCache::Get().unsavedKeys.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    // Walks a copy of the keys, since each deletion changes the table.
    for (const std::string& key : GetKeys()) DeleteKey(key);
    // Otherwise what could not be read would outlive the deletion in the save, and be warned about at every start.
    PrefCache& cache = PrefCache::Get();
    // Held keys have no value in the table, so marking them as unsaved makes the next save delete
    // their rows. This must come before they are cleared.
    cache.unsavedKeys.merge(cache.heldKeys);
    cache.heldKeys.clear();
    cache.heldFallbacks.clear();
}

void PlayerPrefs::Commit() { Profile::SaveChanges(); }
