/*
 * Runs a beam that is reused, not spawned per shot. Open activates the object and starts sound and
 * clip; Close only starts the closing clip, and the object stays active until OnClosed stops the
 * sound and deactivates it. Meanwhile Update prepares the damage that OnTriggerStay deals to
 * living units on screen.
 */
#include "ship/projectiles/beam_projectile.h"

#include "effects/audio/sound_emitter.h"
#include "platform/animation/animation.h"
#include "platform/particles/particle_system.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(BeamProjectile);

void BeamProjectile::Describe(Schema& schema) {
    ProjectileBase::Describe(schema);
    schema.Field("soundVolume", soundVolume);
    schema.Field("emitters", emitters);
    schema.Method("OnClosed", &BeamProjectile::OnClosed);
    schema.Method("EnableEmitter", &BeamProjectile::EnableEmitter);
    schema.Method("DisableEmitter", &BeamProjectile::DisableEmitter);
}

void BeamProjectile::OnEnable() {
    ProjectileBase::OnEnable();
    sound = GetComponent<SoundEmitter>();
    // ProjectileBase::Update then never counts the beam as outside, so its position cannot end it.
    dieOutside = false;
    absorbable = false;
}

void BeamProjectile::Start() {
    ProjectileBase::Start();
    for (int i = 0; i < emitters.Count(); ++i) DisableEmitter(i);
}

void BeamProjectile::Update() {
    ProjectileBase::Update();
    if (sound) sound->SetVolume(soundVolume);
    // With a damage of 60 and a frame of 0.02 seconds, one contact call deals 1.2.
    frameDamage = damage * Time::GetDeltaTime();
}

void BeamProjectile::OnTriggerStay(Collider& other) {
    const Ref<UnitBase> unit = FindUnit(other);
    if (unit && unit->IsOnScreen() && !unit->IsDead()) unit->TakeDamage(frameDamage);
}

void BeamProjectile::Open() {
    // Activation comes first, because `sound` is fetched in OnEnable and is unset until then.
    GetGameObject().SetActive(true);
    if (sound) sound->Play(nullptr, 1, 1);
    if (const Ref animation = GetComponent<Animation>()) animation->Play("open");
}

void BeamProjectile::Close() {
    if (const Ref animation = GetComponent<Animation>()) animation->Play("close");
}

void BeamProjectile::OnClosed() {
    if (sound) sound->Stop();
    GetGameObject().SetActive(false);
}

void BeamProjectile::EnableEmitter(int index) { emitters[index]->emissionEnabled = true; }
void BeamProjectile::DisableEmitter(int index) { emitters[index]->emissionEnabled = false; }
