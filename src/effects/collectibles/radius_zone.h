#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class ReminderMarker;

/// A cargo that waits in the level that the reminder of the player's return named. The ship picks it up by flying
/// close and tows it; shots knock it forward; a ReminderMarker that it comes near draws it in. Where no such reminder
/// applies it switches itself off at once.
class RadiusZone : public Script {
public:
    enum class State { Waiting = 0, Attached = 1, FlyingToReceiver = 2, Done = 3 };

    /// The cargo has reached its marker.
    static inline Event<RadiusZone&> OnZoneEvent0;
    /// The ship has picked the cargo up.
    static inline Event<RadiusZone&> OnZoneEvent1;

    void Describe(Schema& schema) override;

    Vector3 GetPosition() const { return GetTransform().GetPosition(); }
    State GetState() const { return zoneState; }
    Vector3 GetVelocity() const { return zoneVelocity; }

    /// Hands the cargo over to the marker, from any state.
    void SendToReceiver(const ReminderMarker& receiver);
    /// A shot struck the cargo at `point`: it is knocked mostly forward, never back down the screen.
    void PushAwayFrom(Vector3 point);
    /// Wakes the cargo when play begins.
    void Activate() { SetEnabled(true); }
    /// Pays the cargo's points, if it is in view.
    void AwardScore();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateIdle();
    void UpdateFollow();
    void UpdateFlyToReceiver();
    void LeaveWhenBehind();
    /// Pays out if in view: the cargo is off either because it arrived or because it was left behind.
    void SwitchOff();

    /// How near the ship must come, in world units.
    float zoneRadius = 2;
    /// The pull towards the ship, over the squared gap as a share of the squared radius.
    AnimationCurve attractCurve;
    float attractSpeed = 8;
    /// Units a second, on the way to the marker.
    float flySpeed = 2;
    /// Kept of the velocity each frame.
    float velocityDamping = 0.95f;
    int scorePoints = 1000;
    /// From the ship to the point that the cargo is towed towards.
    Vector3 attachOffset;

    float zoneRadiusSquared = 4;
    Ref<Transform> attachTarget;
    Vector3 receiverPoint;
    Vector3 zoneVelocity;
    float attractionSpeed = 0;
    State zoneState = State::Waiting;
};
