#pragma once

#include "foundation/singleton_behaviour.h"

/// Where the game reports what players do. The base reports nothing.
class AnalyticsService : public SingletonBehaviour<AnalyticsService> {
public:
    virtual void LogEvent(const std::string& /*category*/, const std::string& /*action*/, bool /*timed*/) {}
};
