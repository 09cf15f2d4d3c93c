#include "effects/quality/thinned_particles.h"

#include "effects/water/surface_sampling.h"
#include "foundation/display/quality_manager.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/full_size_sampling.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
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

// The least a particle spans on the main camera's screen, in pixels, where the camera looks at the level of `place`
// (a level camera passes over the particles, looking down on them); flat ones are seen foreshortened by its tilt.
// 0 where that is unknown.
float SmallestPixels(const ParticleSystem& system, Vector3 place) {
    const Ref<Camera> camera = Camera::GetMain();
    if (!camera || camera->orthographic) return 0;
    const Transform& eye = camera->GetTransform();
    const Vector3 forward = eye.GetForward();
    const float depth = forward.y < 0 ? (place.y - eye.GetPosition().y) / forward.y : 0;
    if (depth <= 0) return 0;
    float smallest = system.startSize.min;
    for (const Keyframe& key : system.look.sizeOverLife.GetKeys()) {
        smallest = std::min(smallest, system.startSize.min * key.value);
    }
    if (system.look.facing == ParticleLook::Facing::Flat) smallest *= -forward.y;
    return smallest * Screen::GetHeight() / (2 * depth * std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2));
}

// Thinned puffs are large and soft: where none is drawn much smaller than its picture, the nearest texel of its full
// size gives the same pixels to a step or two of 255 without choosing a level or blending four texels in each, as
// the picture is blurred over several texels. The material becomes the system's own.
void SampleFullSizeWhereNeverSmaller(ParticleSystem& system, Vector3 place) {
    if (!system.HasMaterial()) return;
    const Shared<Texture> picture = system.GetSharedMaterial()->GetMainTexture();
    const float pixels = SmallestPixels(system, place);
    if (!picture || pixels <= 0) return;
    if (std::max(picture->GetWidth(), picture->GetHeight()) < largestFullSizeRatio * pixels) {
        system.GetMaterial()->SetFloat(fullSizeMainTextureProperty, fullSizeNearest);
    }
}

}  // namespace

void ThinnedParticles::Describe(Schema& schema) { schema.Field("share", share); }

// On waking rather than starting: a section that the scenery streamer switches on in a routine steps its particles,
// prewarm and all, before its scripts start, and the particles of a prewarm outlive any cap lowered after it.
void ThinnedParticles::Awake() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!preset || !system || preset->softParticleShare >= 1 || preset->softParticleShare <= 0) return;
    const float drawn = share > 0 ? share : preset->softParticleShare;
    if (drawn >= 1) return;
    ThinEmission(*system, drawn);
    // One layer lets through what 1 / drawn layers of the old density would.
    for (Gradient::Key& key : system->look.colorOverLife.keys) {
        key.color.a = 1 - std::pow(1 - key.color.a, 1 / drawn);
    }
    SampleFullSizeWhereNeverSmaller(*system, GetTransform().GetPosition());
}
