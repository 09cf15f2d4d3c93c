#pragma once

#include "foundation/singleton_behaviour.h"

class UnitBase;

/// Grants the rewards that friends' requests have left with the SocialHub, and tells the hub what happens in play.
class SocialRequestHandler : public SingletonBehaviour<SocialRequestHandler> {
public:
    /// Requests of an unknown kind are dropped with the rest.
    void ProcessRequests();

protected:
    void Awake() override;

private:
    void OnUnitKilled(UnitBase& unit);
    void ReportLevelStats();
    void OnLevelAbandoned();
};
