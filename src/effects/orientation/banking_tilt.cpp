/*
 * Each frame turns the sideways distance moved since the last one into a wanted roll and covers
 * part of the way to it.
 */
#include "effects/orientation/banking_tilt.h"

VELTRANE_COMPONENT(BankingTilt);

void BankingTilt::Describe(Schema& schema) {
    schema.Field("tiltFactor", tiltFactor);
    schema.Field("lerpRate", lerpRate);
}

// Without this the first frame would count the distance from the origin as movement.
void BankingTilt::Start() { lastPosition = GetTransform().GetPosition(); }

void BankingTilt::Update() {
    Transform& own = GetTransform();
    const Vector3 position = own.GetPosition();
    // With a factor of 10, moving from x 2 to x 1.5 asks for 5 degrees.
    const Quaternion wanted = Quaternion::Euler(0, 0, tiltFactor * (lastPosition.x - position.x));
    own.SetRotation(Quaternion::Lerp(Quaternion::Euler(own.GetLocalEulerAngles()), wanted, lerpRate));
    lastPosition = position;
}
