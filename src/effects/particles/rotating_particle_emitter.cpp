/*
 * Start looks up the particle system and makes the first call to EmitNext, which then schedules
 * itself again after each particle.
 */
#include "effects/particles/rotating_particle_emitter.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(RotatingParticleEmitter);

void RotatingParticleEmitter::Describe(Schema& schema) {
    schema.Field("angles", angles).Required();
    schema.Field("interval", interval);
    schema.Method("EmitNext", &RotatingParticleEmitter::EmitNext);
}

void RotatingParticleEmitter::Start() {
    system = GetComponent<ParticleSystem>();
    if (system) EmitNext();
}

void RotatingParticleEmitter::EmitNext() {
    system->startRotation = angles[index];
    system->Emit(1);
    // With three angles the index runs 0, 1, 2, 0; an empty list would make this a remainder by
    // zero.
    index = (index + 1) % angles.Count();
    Invoke(&RotatingParticleEmitter::EmitNext, interval);
}
