#pragma once

#include "foundation/singleton_behaviour.h"

/// Where the game reports what players do. The base reports nothing.
class AnalyticsService : public SingletonBehaviour<AnalyticsService> {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// Before the managers that report as they wake.
    static constexpr int executionOrder = -190;

    virtual void LogEvent(const std::string& /*category*/, const std::string& /*action*/, bool /*timed*/) {}
    virtual void LogEventWithParameters(const std::string& /*category*/, const std::string& /*action*/,
                                        const Parameters& /*parameters*/, bool /*timed*/) {}
    virtual void EndTimedEvent(const std::string& /*category*/, const std::string& /*action*/) {}
    virtual void EndTimedEventWithParameters(const std::string& /*category*/, const std::string& /*action*/,
                                             const Parameters& /*parameters*/) {}
    /// Reports that a screen or level is being looked at.
    virtual void LogPrefixedEvent(const std::string& /*view*/) {}

protected:
    void Awake() override {
        SingletonBehaviour::Awake();
        if (IsRegistered()) Init();
    }
    virtual void Init() {}
};
