#pragma once

#include <string>

#include "platform/core/ordered_map.h"
#include "platform/services/plugin.h"

/// Usage statistics. Nothing is answered, and the default drops everything.
class AnalyticsPlugin : public Plugin<AnalyticsPlugin> {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// Counts launches and play time without further calls.
    virtual void StartUsageReports(const std::string& /*projectId*/) {}

    virtual void StartSession(const std::string& /*applicationKey*/, bool /*reportsCrashes*/) {}
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void LogEvent(const std::string& /*name*/, const Parameters& /*parameters*/, bool /*isTimed*/) {}
    virtual void EndTimedEvent(const std::string& /*name*/, const Parameters& /*parameters*/) {}

    /// Whether anything listens to TrackEvent.
    virtual bool HasTracker() const { return false; }
    virtual void TrackEvent(const std::string& /*category*/, const std::string& /*action*/,
                            const std::string& /*label*/) {}
};
