#include "platform/storage/player_prefs.h"

#include "platform/storage/pref_value.h"

namespace {

PrefTable values;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PrefValue value) { values[std::string(key)] = std::move(value); }

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return values.contains(key); }

List<std::string> PlayerPrefs::GetKeys() {
    List<std::string> keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

void PlayerPrefs::DeleteKey(std::string_view key) { values.erase(std::string(key)); }
void PlayerPrefs::DeleteAll() { values.clear(); }
void PlayerPrefs::Commit() {}
