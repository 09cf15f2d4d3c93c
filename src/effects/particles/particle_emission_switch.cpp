#include "effects/particles/particle_emission_switch.h"

#include "foundation/game_state.h"
#include "platform/particles/particle_system.h"
#include "ship/player_ship_base.h"
#include "ship/projectiles/blast_projectile.h"
#include "world/object_pool.h"

VELTRANE_COMPONENT(ParticleEmissionSwitch);

void ParticleEmissionSwitch::Describe(Schema& schema) {
    schema.Field("damagePerParticle", damagePerParticle);
    schema.Field("hitRadius", hitRadius);
    schema.Field("hitEffectIndex", hitEffectIndex);
    schema.Field("mainSystem", mainSystem).Required();
    schema.Field("secondSystem", secondSystem);
    schema.Field("moreSystems", moreSystems);
    schema.Field("lifetimeAltLayout", lifetimeAltLayout);
    schema.Field("lifetimeNormal", lifetimeNormal);
    schema.Method("SetEmitting", &ParticleEmissionSwitch::SetEmitting);
}

void ParticleEmissionSwitch::Start() {
    ownSystem = GetComponent<ParticleSystem>();
    const float lifetime = GameState::IsAltLayout() ? lifetimeAltLayout : lifetimeNormal;
    mainSystem->startLifetime = lifetime;
    if (secondSystem) secondSystem->startLifetime = lifetime;
    SetEnabled(emitting);
}

void ParticleEmissionSwitch::SetEmitting(bool on) {
    emitting = on;
    mainSystem->emissionEnabled = on;
    if (secondSystem) secondSystem->emissionEnabled = on;
    for (const Ref<ParticleSystem>& system : moreSystems) system->emissionEnabled = on;
    if (on) SetEnabled(true);
}

void ParticleEmissionSwitch::TestParticles() {
    const List<Ref<BlastProjectile>>& blasts = ProjectileBase::GetAbsorbers();
    for (const Ref<BlastProjectile>& blast : blasts) Swallow(blast->GetPosition(), blast->GetRadius());
    // While a blast lasts, even the particles outside it are harmless.
    if (!blasts.empty()) return;
    HitShip(PlayerShipBase::mainShip);
    HitShip(PlayerShipBase::secondShip);
}

void ParticleEmissionSwitch::HitShip(Ref<PlayerShipBase> ship) {
    if (!ship || ship->GetHealth() <= 0) return;
    const Hits hits = Swallow(ship->GetTransform().GetPosition(), hitRadius);
    if (hits.count > 0) ship->TakeDamage(hits.count * damagePerParticle, hits.lastPoint);
}

ParticleEmissionSwitch::Hits ParticleEmissionSwitch::Swallow(Vector3 centre, float radius) {
    const bool isLocal = ownSystem->simulationSpace == SimulationSpace::Local;
    const auto positionOf = [&](const Particle& particle) {
        return isLocal ? GetTransform().TransformPoint(particle.position) : particle.position;
    };
    const auto isInside = [&](const Particle& particle) {
        return (positionOf(particle) - centre).SqrMagnitude() < radius * radius;
    };

    Hits hits;
    for (const Particle& particle : ownSystem->GetParticles()) {
        if (!isInside(particle)) continue;
        hits = {hits.count + 1, positionOf(particle)};
        ObjectPool::SpawnAt(hitEffectIndex, hits.lastPoint);
    }
    if (hits.count == 0) return hits;
    List<Particle> survivors = ownSystem->GetParticles();
    survivors.RemoveIf(isInside);
    ownSystem->SetParticles(survivors);
    return hits;
}
