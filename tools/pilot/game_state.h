#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The value as a text, whatever its type. Nothing when the key is not set.
std::optional<std::string> ReadPreference(const std::string& key);

/// Covers every preference, its key and its value.
std::uint64_t HashPreferences();

/// Sixteen hexadecimal digits.
std::string FormatHash(std::uint64_t hash);

/// Covers every object's name, place in the hierarchy, active flag and pose, and the preferences.
std::uint64_t HashGameState();
