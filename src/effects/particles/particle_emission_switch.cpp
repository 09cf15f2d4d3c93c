/*
 * Switches emission for a group of particle systems and, after each frame's updates, tests the
 * particles of its own system against blasts and ships. Struck particles are ended and replaced by
 * a pooled effect, and the damage is summed for each ship before it is dealt.
 */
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
    // SetEmitting may have been called before Start, so its choice is kept here.
    SetEnabled(emitting);
}

void ParticleEmissionSwitch::SetEmitting(bool on) {
    emitting = on;
    mainSystem->emissionEnabled = on;
    if (secondSystem) secondSystem->emissionEnabled = on;
    for (const Ref<ParticleSystem>& system : moreSystems) system->emissionEnabled = on;
    // Switching off does not disable the component here: particles still in flight can hit until
    // they go out of sight.
    if (on) SetEnabled(true);
}

void ParticleEmissionSwitch::TestParticles() {
    const std::array<Ref<PlayerShipBase>, 2> ships{PlayerShipBase::mainShip, PlayerShipBase::secondShip};
    if (!ships[0] && !ships[1]) return;

    // This is a copy, so changes to it reach the system only through SetParticles below.
    List<Particle> particles = ownSystem->GetParticles();
    const bool isLocal = ownSystem->simulationSpace == SimulationSpace::Local;
    bool isChanged = false;
    const auto strike = [&](Particle& particle, Vector3 position) {
        // With no lifetime left, the particle ends once the list is written back.
        particle.remainingLifetime = 0;
        isChanged = true;
        ObjectPool::SpawnAt(hitEffectIndex, position);
    };

    const List<Ref<BlastProjectile>>& blasts = ProjectileBase::GetAbsorbers();
    std::array<Hits, 2> hits;
    for (Particle& particle : particles) {
        // Ships and blasts are placed in the world, so local particles are converted before any
        // distance is taken.
        const Vector3 position = isLocal ? GetTransform().TransformPoint(particle.position) : particle.position;
        // While a blast lasts, even the particles outside it are harmless. One inside two blasts bursts twice.
        for (const Ref<BlastProjectile>& blast : blasts) {
            if ((position - blast->GetCentre()).SqrMagnitude() < blast->GetRadiusSquared()) strike(particle, position);
        }
        if (!blasts.empty()) continue;
        for (std::size_t ship = 0; ship < ships.size(); ++ship) {
            // Squares are compared to spare a root: a radius of 2 hits below a squared distance of
            // 4. A particle within reach of both ships counts against both.
            if (!IsTarget(ships[ship]) ||
                (position - ships[ship]->GetTransform().GetPosition()).SqrMagnitude() >= hitRadius * hitRadius)
                continue;
            hits[ship] = {hits[ship].count + 1, position};
            strike(particle, position);
        }
    }
    // Frames without a strike skip writing the particles back.
    if (!isChanged) return;
    ownSystem->SetParticles(particles);
    for (std::size_t ship = 0; ship < ships.size(); ++ship) {
        // Three hits at 2 damage arrive as one call of 6, at the last hit's position. A count
        // above 0 also means that the ship passed IsTarget, so it is not null.
        if (hits[ship].count > 0) ships[ship]->TakeDamage(hits[ship].count * damagePerParticle, hits[ship].lastPoint);
    }
}

bool ParticleEmissionSwitch::IsTarget(const Ref<PlayerShipBase>& ship) { return ship && ship->GetHealth() > 0; }
