#pragma once

#include "platform/scripting.h"

class RadiusZone;

/// The place to which the player tows a RadiusZone. It is in play only when a reminder has named this level.
class ReminderMarker : public Script {
public:
    void Describe(Schema& schema) override;

    Vector3 GetAnchorPosition() const { return GetTransform().GetPosition(); }
    void Reach();
    void Deactivate() { SetWaiting(false); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetWaiting(bool waiting);

    float reachRadius = 1;
    Ref<GameObject> readyObject;
    Ref<GameObject> doneObject;
    /// The scene's first, unless set.
    Ref<RadiusZone> follower;
};
