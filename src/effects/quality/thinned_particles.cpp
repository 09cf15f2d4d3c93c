#include "effects/quality/thinned_particles.h"

#include "foundation/display/quality_manager.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(ThinnedParticles);

namespace {

FloatRange Scaled(FloatRange range, float share) { return {range.min * share, range.max * share}; }

// Every way of emitting, so that a burst is not left at the full count with the denser colours.
void ThinEmission(ParticleSystem& system, float share) {
    system.emissionRate *= share;
    system.emissionPerDistance *= share;
    system.burst = Scaled(system.burst, share);
    for (ParticleSystem::Burst& burst : system.bursts) burst.count = Scaled(burst.count, share);
    system.maxParticles = std::max(Mathf::RoundToInt(static_cast<float>(system.maxParticles) * share), 1);
}

}  // namespace

// On waking rather than starting: a section that the scenery streamer switches on in a routine steps its particles,
// prewarm and all, before its scripts start, and the particles of a prewarm outlive any cap lowered after it.
void ThinnedParticles::Awake() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!preset || !system || preset->softParticleShare >= 1 || preset->softParticleShare <= 0) return;
    const float share = preset->softParticleShare;
    ThinEmission(*system, share);
    // One layer lets through what 1 / share layers of the old density would.
    for (Gradient::Key& key : system->look.colorOverLife.keys) {
        key.color.a = 1 - std::pow(1 - key.color.a, 1 / share);
    }
}
