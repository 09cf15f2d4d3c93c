#pragma once

#include "platform/scripting.h"

class LegStep;

/// A legged test creature that walks where the arrow keys say: its body trails the root, a follower such as a camera
/// trails the body, and the legs are asked to step one after another.
class WalkerRig : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Steer();

    /// Kept where it stood from the body.
    Ref<Transform> followTarget;
    float followSmoothTime = 0;
    Ref<Transform> body;
    /// How far ahead of the root the body aims, for each unit that the root moved in the frame.
    float leadFactor = 0;
    /// Units and degrees a second.
    float moveSpeed = 0;
    float turnSpeed = 0;
    List<Ref<LegStep>> legs;
    /// Seconds between two legs' turns.
    float stepInterval = 1;
    /// Steps a second of each leg.
    float stepSpeed = 0;
    bool inputEnabled = false;

    Vector3 lastPosition;
    Vector3 followOffset;
    Vector3 followVelocity;
    Vector3 bodyVelocity;
    float stepTimer = 0;
    int legIndex = 0;
};
