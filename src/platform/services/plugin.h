#pragma once

#include "platform/scene/event.h"

/// The base of the interface to an outside service. Callers write `CloudStorePlugin::Get().Synchronize()`.
///
/// Each interface is also its own default: it behaves as if the service were not there and touches nothing outside the
/// process. Every request gets exactly one answer, as an event raised by ServiceMessages.
template <class Interface>
class Plugin {
public:
    virtual ~Plugin() = default;

    static Interface& Get() {
        if (!installed) installed = std::make_shared<Interface>();
        return *installed;
    }
    /// Null goes back to the default.
    static void Install(Shared<Interface> plugin) { installed = std::move(plugin); }

private:
    static inline Shared<Interface> installed;
};
