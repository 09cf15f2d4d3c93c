/*
 * Hands events to the AnalyticsPlugin, whose session is opened first, with the device's identifier
 * as the user.
 */
#include "online/analytics/flurry_analytics_service.h"

#include "platform/services/analytics_plugin.h"
#include "platform/services/service_settings.h"
#include "platform/services/system_info.h"

VELTRANE_COMPONENT(FlurryAnalyticsService);

// The base's Awake calls this only for the registered instance, so a duplicate component does not
// start a second session.
void FlurryAnalyticsService::Init() {
    AnalyticsPlugin::Get().StartSession(ServiceSettings::Get("analyticsKey"), false);
    AnalyticsPlugin::Get().SetUserId(SystemInfo::GetDeviceUniqueIdentifier());
}

void FlurryAnalyticsService::LogEventWithParameters(const std::string&, const std::string& action,
                                                    const Parameters& parameters, bool timed) {
    AnalyticsPlugin::Get().LogEvent(action, parameters, timed);
}

void FlurryAnalyticsService::EndTimedEventWithParameters(const std::string&, const std::string& action,
                                                         const Parameters& parameters) {
    AnalyticsPlugin::Get().EndTimedEvent(action, parameters);
}
