#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/services/plugin.h"

/// Texts under keys, shared by all of a player's devices. The default stores nothing.
class CloudStorePlugin : public Plugin<CloudStorePlugin> {
public:
    /// The keys that another device has changed.
    static inline Event<const List<std::string>&> OnKeysChanged;
    /// The names of the documents that another device has changed.
    static inline Event<const List<std::string>&> OnDocumentsUpdated;
    /// The player has signed in to another account, or out.
    static inline Event<> OnAccountChanged;

    /// Looks for changes; false when the store is out of reach.
    virtual bool Synchronize() { return false; }
    virtual List<std::string> GetAllKeys() const { return {}; }
    /// Empty for an unknown key.
    virtual std::string GetString(const std::string& /*key*/) const { return {}; }
    virtual void SetString(const std::string& /*key*/, const std::string& /*value*/) {}
};
