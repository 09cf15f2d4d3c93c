/*
 * Fires single shots, pairs, salvos from all muzzles and scattered volleys. Each Fire runs its
 * base class's Fire first, then hands a position and a velocity to FireProjectile. The kinds of
 * PuffGun and TwinShotGun also set the top speed of a shot that steers. SpreadGun differs:
 * SalvoGun times it, and it supplies only FireRound.
 */
#include "world/guns/shot_guns.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "ship/projectiles/steering_projectile.h"

VELTRANE_COMPONENT(PlainGun);
VELTRANE_COMPONENT(SingleShotGun);
VELTRANE_COMPONENT(LimitedShotGun);
VELTRANE_COMPONENT(VolleyGun);
VELTRANE_COMPONENT(TwinShotGun);
VELTRANE_COMPONENT(SpreadGun);

namespace {

void SetTopSpeed(Ref<ProjectileBase> shot, float speed) {
    // A shot of another kind is left as it is.
    if (const Ref steering = shot.As<SteeringProjectile>()) steering->maxSpeed = speed;
}

// Up to 10 percent either way: 20 becomes 18 to 22.
float Vary(float value) { return value * Random::Range(0.9f, 1.1f); }

}  // namespace

void PlainGun::Fire() {
    GunBase::Fire();
    SetMuzzleParticles(true);
    FireProjectile(GetTransform().GetPosition(), GetShotVelocity(GetAim(GetTransform().GetRotation())));
}

void PuffGun::Describe(Schema& schema) {
    GunBase::Describe(schema);
    schema.Field("shotAudio", shotAudio);
    schema.Field("shotParticles", shotParticles);
    schema.Field("particleCount", particleCount);
}

void PuffGun::Fire() {
    GunBase::Fire();
    if (shotParticles && particleCount > 0) shotParticles->Emit(particleCount);
    if (shotAudio) shotAudio->Play();
}

void PuffGun::FireAtShotSpeed(Vector3 position, Quaternion rotation) {
    SetTopSpeed(FireProjectile(position, GetShotVelocity(GetAim(rotation))), shotSpeed);
}

void SingleShotGun::Fire() {
    PuffGun::Fire();
    FireAtShotSpeed(firePosition, fireRotation);
}

void LimitedShotGun::Describe(Schema& schema) {
    PuffGun::Describe(schema);
    schema.Field("shotsRemaining", shotsRemaining);
}

void LimitedShotGun::Fire() {
    PuffGun::Fire();
    FireAtShotSpeed(GetTransform().GetPosition(), GetTransform().GetRotation());
    // The gun switches off on the shot that takes the count from 1 to 0. At -1 the first test
    // fails, so nothing is counted; a starting value of 0 acts the same.
    if (shotsRemaining > 0 && --shotsRemaining == 0) SetEnabled(false);
}

void VolleyGun::Fire() {
    PuffGun::Fire();
    for (const Ref<Transform>& muzzle : muzzles) {
        // Each muzzle's own rotation gives the direction; GetAim is not used here.
        const Ref shot = FireProjectile(muzzle->GetPosition(), GetShotVelocity(muzzle->GetRotation()));
        const Ref steering = shot.As<SteeringProjectile>();
        if (!steering) continue;
        // The top speed varies about the gun's speed, the other two about the shot's own values.
        // All three are set before Launch.
        steering->maxSpeed = Vary(shotSpeed);
        steering->accelBase = Vary(steering->accelBase);
        steering->turnRamp = Vary(steering->turnRamp);
        steering->Launch();
    }
}

void TwinShotGun::Describe(Schema& schema) {
    GunBase::Describe(schema);
    schema.Field("spacing", spacing);
}

void TwinShotGun::Start() {
    GunBase::Start();
    if (const Ref steering = projectilePrefab.As<SteeringProjectile>()) aimShotSpeed = steering->maxSpeed;
}

void TwinShotGun::Fire() {
    GunBase::Fire();
    SetMuzzleParticles(true);
    // One aim for both shots keeps them parallel. The offset runs along the aim's right, so a
    // spacing of 0.5 puts them 1 unit apart.
    const Quaternion aim = GetAim(fireRotation);
    for (const float side : {-spacing, spacing}) {
        SetTopSpeed(FireProjectile(firePosition + aim * (Vector3::right * side), GetShotVelocity(aim)), shotSpeed);
    }
}

void SpreadGun::Describe(Schema& schema) {
    SalvoGun::Describe(schema);
    schema.Field("spreadAngle", spreadAngle);
}

void SpreadGun::FireRound() {
    Quaternion aim = GetAim(GetTransform().GetRotation());
    if (spreadAngle > Mathf::Epsilon) {
        // Drawn anew for each round: a spreadAngle of 30 turns the aim by -15 to 15 degrees.
        aim = Quaternion::AngleAxis(Random::Range(-spreadAngle / 2, spreadAngle / 2), Vector3::up) * aim;
    }
    // An endless volley counts on below zero.
    const int count = muzzles.Count();
    // A C++ remainder keeps the sign of the dividend: with 3 muzzles, -1 % 3 is -1, and adding 3
    // gives muzzle 2. ContinueVolley has already counted this round, so a volley of 3 uses muzzles
    // 2, 1 and 0.
    const Transform& muzzle = count > 0 ? *muzzles[(volleyLeft % count + count) % count] : GetTransform();
    FireProjectile(muzzle.GetPosition(), GetShotVelocity(aim));
}
