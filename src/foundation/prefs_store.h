#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "foundation/scrambled_prefs.h"
#include "platform/storage/player_prefs.h"

/// The game's one way to its saved state. Keys come from PrefKeys; a flag is the int 0 or 1.
class PrefsStore {
public:
    using Key = std::string_view;

    PrefsStore() = delete;

    static bool HasKey(Key key) { return PlayerPrefs::HasKey(key); }
    static void DeleteKey(Key key) { PlayerPrefs::DeleteKey(key); }
    static void DeleteKeyIfPresent(Key key) { DeleteKey(key); }
    static int GetInt(Key key, int fallback = 0) { return PlayerPrefs::GetInt(key, fallback); }
    static void SetInt(Key key, int value) { PlayerPrefs::SetInt(key, value); }
    static float GetFloat(Key key, float fallback = 0) { return PlayerPrefs::GetFloat(key, fallback); }
    static void SetFloat(Key key, float value) { PlayerPrefs::SetFloat(key, value); }
    static std::string GetString(Key key, std::string_view fallback = "") {
        return PlayerPrefs::GetString(key, fallback);
    }
    static void SetString(Key key, std::string_view value) { PlayerPrefs::SetString(key, value); }

    static bool HasScrambledKey(Key key) { return ScrambledPrefs::HasKey(key); }
    /// Deletes the plain entry of the same key too.
    static void DeleteScrambledKey(Key key) { ScrambledPrefs::DeleteKey(key); }
    static int GetScrambledInt(Key key, int fallback = 0) { return ScrambledPrefs::GetInt(key, fallback); }
    static void SetScrambledInt(Key key, int value) { ScrambledPrefs::SetInt(key, value); }
    static float GetScrambledFloat(Key key, float fallback = 0) { return ScrambledPrefs::GetFloat(key, fallback); }
    static void SetScrambledFloat(Key key, float value) { ScrambledPrefs::SetFloat(key, value); }
    static std::string GetScrambledString(Key key, std::string_view fallback = "") {
        return ScrambledPrefs::GetString(key, fallback);
    }
    static void SetScrambledString(Key key, std::string_view value) { ScrambledPrefs::SetString(key, value); }

    /// A saved number with `added` added, or taken away when it is negative, which stops at the ends of int rather than
    /// wrapping, since a save edited by hand may hold the largest already. Play's sums of saved values go through here.
    static int AddToCount(int count, std::int64_t added = 1) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(count + added, Limits::min(), Limits::max()));
    }

    static int ParseInt(std::string_view text, int fallback = 0);
    static float ParseFloat(std::string_view text, float fallback = 0);

    /// Hides a text from a casual reader, as hexadecimal pairs such as "37-37". This is not encryption.
    /// The form is part of players' saves, on the device, in the cloud and on the server.
    static std::string Scramble(std::string_view text);
    /// Nothing when the text is not in the scrambled form.
    static std::optional<std::string> Unscramble(std::string_view scrambled);
    /// Repeats the key as often as needed. Throws std::invalid_argument when it is empty.
    static void XorWithKey(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key);
};
