/*
 * Turns the shorter calls into the two that take parameters, so that starts and ends each reach
 * the plug-in in one place. Two events with the same action but different categories are one and
 * the same to the plug-in.
 */
#pragma once

#include "online/analytics/analytics_service.h"

/// Sends events to the analytics plug-in. They go by their action alone; the category is not sent.
class FlurryAnalyticsService : public AnalyticsService {
public:
    void LogEvent(const std::string& category, const std::string& action, bool timed) override {
        LogEventWithParameters(category, action, {}, timed);
    }
    void LogEventWithParameters(const std::string& category, const std::string& action, const Parameters& parameters,
                                bool timed) override;
    void EndTimedEvent(const std::string& category, const std::string& action) override {
        EndTimedEventWithParameters(category, action, {});
    }
    void EndTimedEventWithParameters(const std::string& category, const std::string& action,
                                     const Parameters& parameters) override;
    // The view "shop" goes out as the untimed event "view.shop".
    void LogPrefixedEvent(const std::string& view) override { LogEvent("", "view." + view, false); }

protected:
    void Init() override;
};
