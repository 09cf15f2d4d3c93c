/*
 * Adds the current speed to the local Euler angles each frame, where that speed is either fixed or
 * part of a timed blend.
 */
#include "effects/orientation/rotator.h"

VELTRANE_COMPONENT(Rotator);

namespace {
constexpr float shortestBlend = 0.01f;
}

void Rotator::Describe(Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("randomStart", randomStart);
    schema.Method("SetSpeedFromValues", &Rotator::SetSpeedFromValues);
}

void Rotator::SetSpeed(Vector3 value) {
    speed = value;
    blendDuration = 0;
}

void Rotator::BlendSpeed(Vector3 from, Vector3 to, float duration) {
    // Comes first because it clears any blend; a duration too short to blend then leaves `to` in
    // force at once.
    SetSpeed(to);
    if (duration <= shortestBlend) return;
    blendFrom = from;
    blendDuration = duration;
    elapsed = 0;
}

Vector3 Rotator::GetSpeed() const {
    // From 0 to 90 over 2 s, the speed is 22.5 after 0.5 s. The duration stays set afterwards, so
    // the steady end speed rests on Lerp holding shares above 1 at 1.
    return blendDuration > 0 ? Vector3::Lerp(blendFrom, speed, elapsed / blendDuration) : speed;
}

void Rotator::Start() {
    if (!randomStart) return;
    Turn(Random::Range(0.0f, 1.0f));
    SetEnabled(false);
}

void Rotator::Update() {
    elapsed += Time::GetDeltaTime();
    Turn(Time::GetDeltaTime());
}

void Rotator::Turn(float seconds) {
    GetTransform().SetLocalEulerAngles(GetTransform().GetLocalEulerAngles() + GetSpeed() * seconds);
}
