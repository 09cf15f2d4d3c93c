/*
 * Keeps one entry for each pair of category and action, stamped with the game time whenever that
 * event begins or ends.
 */
#include "online/analytics/timed_event_tracker.h"

VELTRANE_COMPONENT(TimedEventTracker);

void TimedEventTracker::LogEventWithParameters(const std::string& category, const std::string& action,
                                               const Parameters& parameters, bool timed) {
    // An event that begins again gets a new time, but keeps the label and value of its first
    // start.
    if (!timed || Restamp(category, action)) return;
    TimedEventEntry entry{.category = category, .action = action, .startTime = Time::GetTime()};
    if (const std::string* label = parameters.Find("label")) entry.label = *label;
    if (const std::string* value = parameters.Find("value")) entry.value = Text::ParseInt(*value).value_or(0);
    entries.push_back(entry);
}

void TimedEventTracker::EndTimedEvent(const std::string& category, const std::string& action) {
    // An end leaves the entry in the list, so a second end passes without a warning.
    if (!Restamp(category, action)) Debug::LogWarning("The timed event {}/{} never began", category, action);
}

bool TimedEventTracker::Restamp(const std::string& category, const std::string& action) {
    for (TimedEventEntry& entry : entries) {
        if (entry.category != category || entry.action != action) continue;
        entry.startTime = Time::GetTime();
        return true;
    }
    return false;
}
