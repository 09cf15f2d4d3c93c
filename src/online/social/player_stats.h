/*
 * Keeps a player's statistics as whole numbers in an ordered map.
 */
#pragma once

#include "platform/scripting.h"

/// One player's statistics, by StatKeys.
struct PlayerStats {
    // A missing key counts as 0 and is not added.
    int Get(const std::string& key) const { return values.Contains(key) ? values.At(key) : 0; }
    List<std::string> GetKeys() const {
        List<std::string> keys;
        for (const auto& [key, value] : values) keys.push_back(key);
        return keys;
    }

    OrderedMap<std::string, int> values;
    std::string id;
};
