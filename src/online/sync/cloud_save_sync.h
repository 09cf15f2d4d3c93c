#pragma once

#include "online/sync/save_registry.h"
#include "platform/scripting.h"

/// Folds saved values that arrive from the cloud into the device's, without ever losing progress.
class CloudSaveSync {
public:
    /// With the preference key of an item's count that a merge has raised.
    static inline Event<const std::string&> OnItemValueRaised;
    /// With the preference key of a card's pieces that a merge has raised.
    static inline Event<const std::string&> OnSlotValueRaised;

    CloudSaveSync() = delete;

    static void RegisterKeys();
    /// Takes a key and a value in their stored form.
    static void Merge(const std::string& key, const std::string& value);
    static void MergeAll(const Json& values);
    /// Copies them into the pending values of CloudPrefs.
    static void CollectLocalValues();
    /// Works on the saved timer while there are no UpgradeTimers.
    static void CancelUpgradeTimer(std::string_view kindName);
};
