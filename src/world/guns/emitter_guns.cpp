/*
 * Fires streams of particles that are switched on and off instead of single shots. StepEmission
 * runs one clock, fireTimer: it climbs from minus the fire interval to zero while the stream is
 * off, then on to emitDuration while it is on. Starting goes through the trigger logic of GunBase,
 * so a muzzle sequence may come first. SetEmitting and EndEmission are virtual, which lets the
 * kinds add further particles and bursts to the same cycle.
 */
#include "world/guns/emitter_guns.h"

#include "effects/audio/sound_bank.h"
#include "effects/particles/particle_emission_switch.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "world/game_camera.h"
#include "world/spawn_root.h"

VELTRANE_COMPONENT(EmitterGun);
VELTRANE_COMPONENT(LoopingEmitterGun);
VELTRANE_COMPONENT(MultiEmitterGun);

void EmitterGunBase::Describe(Schema& schema) {
    GunBase::Describe(schema);
    schema.Field("emitter", emitter).Required();
    schema.Field("emitDuration", emitDuration);
    schema.Method("EndEmission", &EmitterGunBase::EndEmission);
}

void EmitterGunBase::Start() {
    GunBase::Start();
    SetEmitting(false);
}

void EmitterGunBase::SetEmitting(bool on) {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (on && source) source->Play();
    emitter->SetEmitting(on);
    emitting = on;
}

void EmitterGunBase::Fire() {
    // Switches the emitter on, which also lets the clock in StepEmission run again after a muzzle
    // sequence.
    SetEmitting(true);
    GunBase::Fire();
}

void EmitterGunBase::StepEmission() {
    // The clock stands still during a muzzle sequence, so the sequence does not eat into
    // emitDuration.
    const bool awaitsSequence = emitting && !emitter->IsEmitting();
    if (!awaitsSequence) fireTimer += Time::GetDeltaTime();
    if (!emitting && fireTimer >= 0) TryStartEmission();
    // With an interval of 3 and a duration of 2, the timer runs from -3 to 2 and then drops back
    // to -3.
    if (emitting && emitter->IsEmitting() && fireTimer >= emitDuration) EndEmission();
    FollowMuzzle();
    AimBeam();
}

void EmitterGunBase::TryStartEmission() {
    // Set before the trigger is pulled, or StepEmission would start the sequence again in the next
    // frame.
    emitting = IsInView(true);
    if (emitting) {
        PullTrigger();
    } else {
        // Out of view, the gun waits a whole interval before it looks again.
        fireTimer = -fireInterval;
    }
}

void EmitterGunBase::EndEmission() {
    SetEmitting(false);
    fireTimer = -fireInterval;
}

void EmitterGunBase::FollowMuzzle() {
    const Transform& muzzle = muzzles.empty() ? GetTransform() : *muzzles.front();
    // The stream runs in the play plane, yet on screen it still seems to leave the muzzle.
    emitter->GetTransform().SetPosition(GameCamera::ProjectToPlayPlane(muzzle.GetPosition()));
}

void EmitterGunBase::AimBeam() { emitter->GetTransform().SetForward(GetTransform().GetForward().WithY(0)); }

void EmitterGunBase::OnOwnerKilled() {
    SetEmitting(false);
    SetEnabled(false);
    GetTransform().SetParent(SpawnRoot::Exists() ? &SpawnRoot::GetInstance().GetTransform() : nullptr);
}

void EmitterGunBase::HandleLevelCompleted() {
    SetEmitting(false);
    GunBase::HandleLevelCompleted();
}

void EmitterGunBase::HandleLevelWon() {
    SetEmitting(false);
    GunBase::HandleLevelWon();
}

void EmitterGun::Describe(Schema& schema) {
    EmitterGunBase::Describe(schema);
    schema.Field("stopClipOnOwnerDeath", stopClipOnOwnerDeath);
    schema.Method("StopEmitting", &EmitterGun::StopEmitting);
    schema.Method("TryResume", &EmitterGun::TryResume);
}

void EmitterGun::Update() {
    if (phase == Phase::Firing) return StepEmission();
    if (phase == Phase::Pausing) FollowMuzzle();
    // Asked every frame outside Firing, because BurstReady advances the pause by one frame per
    // call.
    TryResume();
}

void EmitterGun::TryResume() {
    if (BurstReady()) phase = Phase::Firing;
}

void EmitterGun::SetEmitting(bool on) {
    EmitterGunBase::SetEmitting(on);
    SetMuzzleParticles(on);
}

void EmitterGun::EndEmission() {
    EmitterGunBase::EndEmission();
    // fireTimer rests during the pause, so the interval follows it: a burstPause of 5 and an
    // interval of 3 leave the stream off for about 8 seconds.
    if (!BurstReady()) phase = Phase::Pausing;
}

void EmitterGun::OnOwnerKilled() {
    EmitterGunBase::OnOwnerKilled();
    if (fireClip && StopsClipWithOwner()) SoundBank::GetInstance().StopClip(fireClip);
}

void MultiEmitterGun::Describe(Schema& schema) {
    EmitterGunBase::Describe(schema);
    schema.Field("extraEmitters", extraEmitters);
}

void MultiEmitterGun::SetEmitting(bool on) {
    EmitterGunBase::SetEmitting(on);
    for (const Ref<ParticleEmissionSwitch>& extra : extraEmitters) extra->SetEmitting(on);
    // Switches emission directly, whatever particleMode says.
    if (muzzleParticles) muzzleParticles->emissionEnabled = on;
}
