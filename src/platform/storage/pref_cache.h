#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// What PlayerPrefs reads and writes. It holds every preference, so play never waits for the disk or depends on it.
struct PrefCache {
    static PrefCache& Get();

    PrefTable values;
    /// Keys that were set or deleted since the last successful save.
    std::set<std::string> unsavedKeys;
    /// Keys that the save holds with a value the game could not use. They are left out of `values` and kept as they
    /// are, until everything is deleted.
    std::set<std::string> heldKeys;
    /// For each held key, the fallbacks that play was given in its place. Writing one of them back changes nothing
    /// that play knows of, so it leaves the held value as it is.
    std::map<std::string, std::set<PrefValue>, std::less<>> heldFallbacks;
    /// How many times a key was looked up: a measure of the work that play did with its saves, which no machine's
    /// speed changes.
    std::uint64_t lookups = 0;
};
