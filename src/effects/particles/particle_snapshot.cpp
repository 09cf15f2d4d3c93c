/*
 * Copies live particles into a described field on request, and at the start hands them back to the
 * system.
 */
#include "effects/particles/particle_snapshot.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ParticleSnapshot);

namespace {

// Ten times what Store keeps.
constexpr int randomEmitCount = 1000;

}  // namespace

void ParticleSnapshot::Describe(Schema& schema) {
    schema.Field("stored", stored);
    schema.Method("Store", &ParticleSnapshot::Store);
    schema.Method("RandomEmit", &ParticleSnapshot::RandomEmit);
}

void ParticleSnapshot::Store() {
    const List<Particle>& live = GetComponent<ParticleSystem>()->GetParticles();
    // Replaces the earlier snapshot: of 1000 live particles the first 100 are kept, of 40 all.
    stored.assign(live.begin(), live.begin() + std::min(live.Count(), capacity));
}

void ParticleSnapshot::RandomEmit() {
    ParticleSystem& system = *GetComponent<ParticleSystem>();
    system.Clear();
    system.Emit(randomEmitCount);
}

void ParticleSnapshot::Start() {
    // Without a snapshot the system keeps its own start and its looping.
    if (stored.empty()) return;
    ParticleSystem& system = *GetComponent<ParticleSystem>();
    system.loop = false;
    system.SetParticles(stored);
}
