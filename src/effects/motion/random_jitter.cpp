/*
 * A timer picks the points and Update() eases toward the latest one, so a new pick bends the
 * motion without a jump.
 */
#include "effects/motion/random_jitter.h"

VELTRANE_COMPONENT(RandomJitter);

void RandomJitter::Describe(Schema& schema) {
    schema.Field("amplitude", amplitude);
    schema.Field("minInterval", minInterval);
    schema.Field("maxInterval", maxInterval);
    schema.Field("lerpRate", lerpRate);
}

void RandomJitter::Start() {
    // Holds the object still until the first pick.
    target = GetTransform().GetLocalPosition();
    ScheduleNextPick();
}

void RandomJitter::PickTarget() {
    target = Random::OnUnitSphere() * amplitude;
    ScheduleNextPick();
}

void RandomJitter::ScheduleNextPick() { Invoke(&RandomJitter::PickTarget, Random::Range(minInterval, maxInterval)); }

void RandomJitter::Update() {
    Transform& own = GetTransform();
    // At a rate of 0.1, a gap of 1 shrinks to 0.9, then 0.81.
    own.SetLocalPosition(Vector3::Lerp(own.GetLocalPosition(), target, lerpRate));
}
