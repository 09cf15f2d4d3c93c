#pragma once

#include "platform/scripting.h"

/// Stands between the game and the cloud store, where all synchronised values share one entry. It holds the switch, the
/// snapshot last read from that entry, and the pending values, which a flush writes to it and does not forget.
class CloudPrefs {
public:
    /// A snapshot waits to be merged.
    static inline Event<> OnRemoteSnapshot;

    CloudPrefs() = delete;

    /// From here on the store's changes are heard, whether or not the sync is on.
    static void EnsureInitialized();
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static void Synchronize();
    static void Flush();

    static bool HasRemoteValues();
    /// Gives a snapshot once. Nothing when there is none, or when it is no JSON object.
    static std::optional<Json> TakeRemoteValues();

    // The pending values.

    static void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    static void SetFloat(const std::string& key, float value) { SetString(key, Text::FromFloat(value)); }
    static void SetString(const std::string& key, std::string value);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
    static bool HasPendingValues();

    /// Empties the pending values and the cloud's entry.
    static void ClearAll();
    /// Empties the pending values and the snapshot.
    static void ClearLocal();

private:
    static void OnKeysChanged(const List<std::string>& keys);
};
