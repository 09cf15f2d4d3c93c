#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

/// Sends a collected item flying to the object tagged as its target, such as a counter, which it tells when the item
/// arrives. Items low on the screen do not fly. Disabled while nothing flies.
class FlyToTarget : public Script {
public:
    /// Sent to the target after `messageDelay`; it need not have a receiver.
    static constexpr const char* arrivalMessage = "Play";

    void Describe(Schema& schema) override;

    void Launch();

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override;

private:
    void TellTarget();
    void PlaySound();

    Ref<Transform> item;
    /// Placed where the tagged target is, when the item is launched.
    Ref<Transform> destination;
    /// From 0 at the start to 1 at the destination.
    AnimationCurve curve;
    /// Flights a second.
    float speed = 1;
    /// The share of the screen's height above which an item flies.
    float screenThreshold = 0;
    /// Seconds after the launch.
    float messageDelay = 0;
    float soundDelay = 0;
    /// Units a second, added on the way.
    Vector3 drift;
    Vector3 destinationOffset;

    Vector3 startPosition;
    float progress = 0;
};
