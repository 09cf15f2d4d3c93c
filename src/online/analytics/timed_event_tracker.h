#pragma once

#include "online/analytics/analytics_service.h"

struct TimedEventEntry {
    std::string category;
    std::string action;
    /// When the event last began or ended.
    float startTime = 0;
    std::string label;
    int value = 0;
};

/// Sends nothing, and keeps a list of the timed events. It takes the parameters "label" and "value".
class TimedEventTracker : public AnalyticsService {
public:
    void LogEvent(const std::string& category, const std::string& action, bool timed) override {
        LogEventWithParameters(category, action, {}, timed);
    }
    void LogEventWithParameters(const std::string& category, const std::string& action, const Parameters& parameters,
                                bool timed) override;
    void EndTimedEvent(const std::string& category, const std::string& action) override;
    void EndTimedEventWithParameters(const std::string& category, const std::string& action,
                                     const Parameters&) override {
        EndTimedEvent(category, action);
    }

    const List<TimedEventEntry>& GetEntries() const { return entries; }

private:
    /// False when there is no such entry.
    bool Restamp(const std::string& category, const std::string& action);

    List<TimedEventEntry> entries;
};
