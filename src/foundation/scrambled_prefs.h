#pragma once

#include <string>
#include <string_view>

/// Preferences whose keys and values are both stored as PrefsStore::Scramble writes them. A scrambled entry and a
/// plain entry of the same key are two entries. The game reaches these through PrefsStore.
class ScrambledPrefs {
public:
    enum class ValueKind { String, Int, Float };

    ScrambledPrefs() = delete;

    static bool HasKey(std::string_view key);
    static bool HasKeyOrPlain(std::string_view key, bool alsoPlain);
    /// Deletes the plain entry of the same key too.
    static void DeleteKey(std::string_view key) { DeleteKeyAndPlain(key, true); }
    static void DeleteKeyAndPlain(std::string_view key, bool alsoPlain);

    // An entry that cannot be read is logged, left as it is, and gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// The text of a value of any kind.
    static std::string GetRawString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    /// Keeps 7 significant digits.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value) { SetRawString(key, value); }
    static void SetRawString(std::string_view key, std::string_view text);

    static void MoveToScrambled(std::string_view key, ValueKind kind);
    /// An entry that cannot be read as `kind` is logged and stays where it is.
    static void MoveToPlain(std::string_view key, ValueKind kind);
};
