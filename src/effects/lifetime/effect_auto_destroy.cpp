/*
 * Polls its particle systems until none is playing. An unlinked effect then raises OnFinished and
 * goes a frame later, while a linked one passes the check on and goes when the other's event
 * arrives.
 */
#include "effects/lifetime/effect_auto_destroy.h"

#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(EffectAutoDestroy);

void EffectAutoDestroy::Describe(Schema& schema) { schema.Field("linkedEffect", linkedEffect); }

// Inactive children are included because the list is taken only once.
void EffectAutoDestroy::Awake() { particleSystems = GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive); }

void EffectAutoDestroy::Start() {
    if (linkedEffect) linkedEffect->OnFinished.Add(this, &EffectAutoDestroy::OnLinkedFinished);
}

void EffectAutoDestroy::Check() {
    // A system that has already been destroyed counts as finished.
    const auto isPlaying = [](const Ref<ParticleSystem>& system) { return system && system->IsPlaying(); };
    if (finished || std::ranges::any_of(particleSystems, isPlaying)) return;
    SetEnabled(false);
    if (linkedEffect) return linkedEffect->Check();
    finished = true;
    OnFinished.Raise();
    StartCoroutine(DestroyNextFrame());
}

Routine EffectAutoDestroy::DestroyNextFrame() {
    co_await NextFrame{};
    Destroy(GetGameObject());
}

// The other effect's end is final, even if particles here are still playing.
void EffectAutoDestroy::OnLinkedFinished() {
    finished = true;
    OnFinished.Raise();
    Destroy(GetGameObject());
}
