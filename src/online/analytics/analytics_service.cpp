/*
 * Makes the base service, which reports nothing, a component as well.
 */
#include "online/analytics/analytics_service.h"

VELTRANE_COMPONENT(AnalyticsService);
