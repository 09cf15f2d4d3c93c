#pragma once

#include "world/collectibles/reminder_marker.h"

/// A collectible that the ship tows to a ReminderMarker.
class RadiusZone : public Script {
public:
    /// The zone has been delivered.
    static inline Event<> OnZoneEvent0;

    void SendToReceiver(const ReminderMarker& receiver) {
        zoneState = State::FlyingToReceiver;
        receiverPoint = receiver.GetAnchorPosition();
    }

private:
    enum class State { Waiting = 0, Attached = 1, FlyingToReceiver = 2, Done = 3 };

    State zoneState = State::Waiting;
    Vector3 receiverPoint;
};
