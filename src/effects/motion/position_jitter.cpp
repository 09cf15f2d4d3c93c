/*
 * Each jump schedules the next, so the chain begun in Start() keeps itself going.
 */
#include "effects/motion/position_jitter.h"

VELTRANE_COMPONENT(PositionJitter);

void PositionJitter::Describe(Schema& schema) {
    schema.Field("minDelay", minDelay);
    schema.Field("maxDelay", maxDelay);
    schema.Field("amplitude", amplitude);
    schema.Method("Jump", &PositionJitter::Jump);
}

void PositionJitter::Start() {
    basePosition = GetTransform().GetPosition();
    ScheduleJump();
}

void PositionJitter::Jump() {
    const float up = Random::Range(-amplitude, amplitude);
    const float right = Random::Range(-amplitude, amplitude);
    // Offsets are taken from the starting position, not the current one, so the jumps never add up
    // to a drift.
    GetTransform().SetPosition(basePosition + Vector3::up * up + Vector3::right * right);
    ScheduleJump();
}
