/*
 * Every operation scrambles the key, and the writers also scramble the value's text, before
 * handing them to PlayerPrefs. Numbers are turned into text first, so all writes end in
 * SetRawString, while reads pass through Read, which unscrambles and then parses. An entry is
 * found again only by scrambling its key anew, so PrefsStore::Scramble must give the same result
 * for the same key each time. The Move methods carry a value between the plain and the scrambled
 * entry, and write the new one before they delete the old.
 */
#include "foundation/scrambled_prefs.h"

#include "foundation/prefs_store.h"
#include "platform/core/debug.h"

namespace {

// Lets texts pass through Read like numbers do. It accepts everything, so a text can fail only at
// the unscrambling.
std::optional<std::string> ParseString(std::string_view text) { return std::string(text); }

/// Nothing when the entry is absent or unreadable.
template <class T>
std::optional<T> Read(std::string_view key, std::optional<T> (*parse)(std::string_view)) {
    // A missing entry is a normal case and returns before the error log, which is kept for entries
    // that exist but cannot be read.
    if (!ScrambledPrefs::HasKey(key)) return std::nullopt;
    const auto text = PrefsStore::Unscramble(PlayerPrefs::GetString(PrefsStore::Scramble(key)));
    const std::optional<T> value = text ? parse(*text) : std::nullopt;
    if (!value) {
        Debug::LogError("The saved value of \"{}\" cannot be read: {}", key,
                        text ? "it is no number of the expected kind" : "it is not in the scrambled form");
    }
    return value;
}

template <class T, class Writer>
void MoveOut(std::string_view key, const std::optional<T>& value, Writer writePlain) {
    // An entry that could not be read must survive, so nothing is written or deleted for it.
    if (!value) return;
    writePlain(key, *value);
    // The plain entry under this key has just been written, so `alsoPlain` must be false here:
    // true would delete the moved value.
    ScrambledPrefs::DeleteKeyAndPlain(key, false);
}

/// In the form that SetRawString would write it, so that writing the fallback back is known for what it is.
void NoteFallback(std::string_view key, std::string_view text) {
    PlayerPrefs::NoteFallback(PrefsStore::Scramble(key), PrefsStore::Scramble(text));
}

}  // namespace

bool ScrambledPrefs::HasKey(std::string_view key) { return PlayerPrefs::HasKey(PrefsStore::Scramble(key)); }

bool ScrambledPrefs::HasKeyOrPlain(std::string_view key, bool alsoPlain) {
    return HasKey(key) || (alsoPlain && PlayerPrefs::HasKey(key));
}

void ScrambledPrefs::DeleteKeyAndPlain(std::string_view key, bool alsoPlain) {
    PlayerPrefs::DeleteKey(PrefsStore::Scramble(key));
    if (alsoPlain) PlayerPrefs::DeleteKey(key);
}

int ScrambledPrefs::GetInt(std::string_view key, int fallback) {
    const std::optional<int> value = Read(key, Text::ParseInt);
    // The fallback is noted as the same text that SetInt would store, and is noted for an
    // unreadable entry as well as for a missing one.
    if (!value) NoteFallback(key, std::to_string(fallback));
    return value.value_or(fallback);
}

float ScrambledPrefs::GetFloat(std::string_view key, float fallback) {
    const std::optional<float> value = Read(key, Text::ParseFloat);
    if (!value) NoteFallback(key, Text::FromFloat(fallback));
    return value.value_or(fallback);
}

std::string ScrambledPrefs::GetString(std::string_view key, std::string_view fallback) {
    return GetRawString(key, fallback);
}

std::string ScrambledPrefs::GetRawString(std::string_view key, std::string_view fallback) {
    std::optional<std::string> value = Read(key, ParseString);
    if (!value) NoteFallback(key, fallback);
    return value ? std::move(*value) : std::string(fallback);
}

void ScrambledPrefs::SetInt(std::string_view key, int value) { SetRawString(key, std::to_string(value)); }

void ScrambledPrefs::SetFloat(std::string_view key, float value) { SetRawString(key, Text::FromFloat(value)); }

void ScrambledPrefs::SetRawString(std::string_view key, std::string_view text) {
    PlayerPrefs::SetString(PrefsStore::Scramble(key), PrefsStore::Scramble(text));
}

void ScrambledPrefs::MoveToScrambled(std::string_view key, ValueKind kind) {
    // Without this return, a second call would read a plain entry that is gone and overwrite the
    // scrambled value with a default.
    if (!PlayerPrefs::HasKey(key)) return;
    switch (kind) {
        case ValueKind::String: SetString(key, PlayerPrefs::GetString(key)); break;
        case ValueKind::Int: SetInt(key, PlayerPrefs::GetInt(key)); break;
        case ValueKind::Float: SetFloat(key, PlayerPrefs::GetFloat(key)); break;
    }
    PlayerPrefs::DeleteKey(key);
}

// Read decides whether anything moves: a missing or unreadable entry gives no value, and MoveOut
// then leaves both entries alone. Otherwise the value replaces any plain entry of the same key.
void ScrambledPrefs::MoveToPlain(std::string_view key, ValueKind kind) {
    switch (kind) {
        case ValueKind::String: return MoveOut(key, Read(key, ParseString), PlayerPrefs::SetString);
        case ValueKind::Int: return MoveOut(key, Read(key, Text::ParseInt), PlayerPrefs::SetInt);
        case ValueKind::Float: return MoveOut(key, Read(key, Text::ParseFloat), PlayerPrefs::SetFloat);
    }
}
