/*
 * Flies a bomb by its own arithmetic, without a rigid body. Launch runs once from Start and sets
 * the velocity and spin that Fly then changes in each Update, until the fall is fast enough for
 * Explode. The burst depends on vertical speed alone, not on touching something, so a bomb thrown
 * upward needs a gravityScale above 0 to burst at all.
 */
#include "effects/destruction/arcing_bomb.h"

#include "platform/graphics/gizmos.h"
#include "platform/particles/particle_system.h"
#include "ship/player_ship_base.h"

VELTRANE_COMPONENT(ArcingBomb);

namespace {

/// Falling this fast, the bomb bursts.
constexpr float burstFallSpeed = -2;
/// The throw at the ship leans up this many times as much as it leans toward it.
constexpr float aimedLean = 3;
constexpr float tiltDegrees = 10;

}  // namespace

void ArcingBomb::Describe(Schema& schema) {
    schema.Field("launchDirection", launchDirection);
    schema.Field("aimAtShip", aimAtShip);
    schema.Field("launchSpeed", launchSpeed);
    schema.Field("bombMass", bombMass);
    schema.Field("gravityScale", gravityScale);
    schema.Field("damageRadius", damageRadius);
    schema.Field("maxDamage", maxDamage);
    schema.Field("spinMin", spinMin);
    schema.Field("spinMax", spinMax);
    schema.Field("explosionPrefab", explosionPrefab);
    schema.Field("trail", trail);
}

void ArcingBomb::Launch() {
    Transform& own = GetTransform();
    Vector3 direction = launchDirection;
    if (aimAtShip && PlayerShipBase::mainShip) {
        const Vector3 toShip = (PlayerShipBase::mainShip->GetPosition() - own.GetPosition()).Normalized();
        // With the ship level along +x and a launchDirection of up, the sum is (1, 3, 0), or about
        // (0.32, 0.95, 0) once normalized: a steep lob.
        direction = (toShip + launchDirection * aimedLean).Normalized();
        // The model's nose is its +y, so it is stood up from the look.
        own.SetRotation(Quaternion::Euler({270, 0, 0}) * Quaternion::LookRotation(direction));
    }
    // The default speed of 60 over a mass of 10 gives 6 units a second. Only the aimed direction
    // is normalized, so without aiming the length of launchDirection scales the throw too.
    bombVelocity = launchVelocity = direction * launchSpeed * (1 / bombMass);

    spinVelocity = Vector3{Random::Range(spinMin.x, spinMax.x), Random::Range(spinMin.y, spinMax.y),
                           Random::Range(spinMin.z, spinMax.z)} *
                   (1 / bombMass);
    const float tiltX = Random::Range(-tiltDegrees, tiltDegrees);
    const float tiltY = Random::Range(-tiltDegrees, tiltDegrees);
    const float tiltZ = Random::Range(-tiltDegrees, tiltDegrees);
    // The velocity is already set, so this random tilt changes the look and not the path.
    own.SetLocalRotation(Quaternion::Euler({tiltX, tiltY, tiltZ}) * own.GetLocalRotation());
}

void ArcingBomb::Fly() {
    const float seconds = Time::GetDeltaTime();
    Transform& own = GetTransform();
    own.SetPosition(own.GetPosition() + bombVelocity * seconds);
    bombVelocity += bombGravity * (seconds * gravityScale);
    spinVelocity = Vector3::SmoothDamp(spinVelocity, Vector3::zero, spinSmoothing, gravityScale * bombMass);
    // The spin is tuned in degrees a frame.
    own.SetLocalRotation(own.GetLocalRotation() * Quaternion::Euler(spinVelocity));
    // Thrown straight up at 6 with a gravityScale of 1, the bomb gets here after about 8 / 9.81 =
    // 0.82 s, some 1.6 units above its start.
    if (bombVelocity.y <= burstFallSpeed) Explode();
}

void ArcingBomb::Explode() {
    Transform& own = GetTransform();
    if (trail) {
        // Moved out from under the bomb, or it would be destroyed with it. With emission off, only
        // the particles already out are left to fade.
        trail->SetParent(own.GetParent());
        if (const Ref<ParticleSystem> particles = trail->GetComponent<ParticleSystem>())
            particles->emissionEnabled = false;
    }
    if (PlayerShipBase::mainShip) {
        const Vector3 away = PlayerShipBase::mainShip->GetPosition() - own.GetPosition();
        // Falls off evenly with level distance: 1.5 away at a radius of 3 gives half of maxDamage,
        // 2.5 of the default 5. Past the radius it is 0, and the ship is not called.
        const float damage = (1 - Mathf::Clamp01(std::hypot(away.x, away.z) / damageRadius)) * maxDamage;
        if (damage > Mathf::Epsilon) PlayerShipBase::mainShip->TakeDamage(damage, own.GetPosition(), 0);
    }
    if (explosionPrefab) Instantiate(explosionPrefab, own.GetPosition(), explosionPrefab->GetTransform().GetRotation());
    Destroy(GetGameObject());
}

void ArcingBomb::OnDrawGizmos() {
    Gizmos::color = Color::red;
    Gizmos::DrawRay(GetTransform().GetPosition(), launchDirection * 2);
}
