/*
 * Schedules a single emission at the start, which places one particle at the origin of each listed
 * system.
 */
#include "effects/particles/delayed_particle_emit.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(DelayedParticleEmit);

namespace {

/// Nearly clear, so the particle only wakes the system.
const Color faint{1, 1, 1, 5 / 255.0f};

}  // namespace

void DelayedParticleEmit::Describe(Schema& schema) {
    schema.Field("systems", systems);
    schema.Field("delay", delay);
}

void DelayedParticleEmit::Start() {
    if (delay > 0) Invoke(&DelayedParticleEmit::EmitOnce, delay);
}

void DelayedParticleEmit::EmitOnce() {
    Debug::Log("{} emits its first particles", GetPath());
    for (const Ref<ParticleSystem>& system : systems) {
        // Entries left unset in the list are passed over.
        if (!system) continue;
        // A local system counts positions from its own transform, so its origin is zero; otherwise
        // the world position is needed.
        const Vector3 position =
            system->simulationSpace == SimulationSpace::Local ? Vector3::zero : system->GetTransform().GetPosition();
        system->Emit({.position = position, .velocity = Vector3::zero, .size = 1, .lifetime = 1, .color = faint});
    }
}
