/*
 * Keeps a shot on course by working out a new speed and heading from its current velocity at each
 * Steer call. Launch gives an enemy shot the main ship as its target; a player shot starts without
 * one and gets it through SearchIfDue, which calls the subclass's FindTarget. FaceTravel points
 * the model along the velocity that Steer leaves behind, so it belongs after Steer.
 */
#include "ship/projectiles/steering_projectile.h"

#include "levels/stage_settings.h"
#include "ship/player_ship_base.h"
#include "world/units/unit_base.h"

namespace {
constexpr float searchInterval = 0.25f;
}

void SteeringProjectile::Describe(Schema& schema) {
    ProjectileBase::Describe(schema);
    schema.Field("minSpeed", minSpeed);
    schema.Field("maxSpeed", maxSpeed);
    schema.Field("accelBase", accelBase);
    schema.Field("lockTime", lockTime);
    schema.Field("initialTurn", initialTurn);
    schema.Field("turnRamp", turnRamp);
    schema.Field("maxTurn", maxTurn);
}

void SteeringProjectile::Launch() {
    ProjectileBase::Launch();
    const Ref<PlayerShipBase> prey = isPlayerShot ? nullptr : PlayerShipBase::mainShip;
    target = prey ? &prey->GetTransform() : nullptr;
    turnRate = initialTurn;
    lockTimer = lockTime;
}

void SteeringProjectile::Start() {
    ProjectileBase::Start();
    maxSpeed *= StageSettings::GetInstance().GetWeaponFactor();
    dieOutside = false;
}

void SteeringProjectile::SetTarget(UnitBase& unit) {
    target = unit.GetTransform();
    targetUnit = unit;
}

// The timer starts at 0, so the first call searches at once. True means only that a search ran;
// the target may still be null.
bool SteeringProjectile::SearchIfDue() {
    if (target || !isPlayerShot) return false;
    retargetTimer -= Time::GetDeltaTime();
    if (retargetTimer > Mathf::Epsilon) return false;
    retargetTimer = searchInterval;
    FindTarget();
    return true;
}

void SteeringProjectile::Steer() {
    const float speed = Mathf::Clamp(Accelerate(velocity.Magnitude()), minSpeed * speedFactor, maxSpeed * speedFactor);
    const Vector3 direction = velocity.Normalized();
    velocity = (target ? TurnTowardsTarget(direction) : direction) * speed;
}

float SteeringProjectile::Accelerate(float speed) const {
    const float change = speed * acceleration * Time::GetDeltaTime();
    if (accelBase > 1) return speed < maxSpeed ? speed + change : speed;
    return speed > maxSpeed ? speed - change : speed;
}

Vector3 SteeringProjectile::TurnTowardsTarget(Vector3 direction) {
    const Ref<Transform> aimPoint = targetUnit ? targetUnit->GetHitCenter() : nullptr;
    const Vector3 towards = ((aimPoint ? aimPoint : target)->GetPosition() - GetTransformPosition()).WithY(0);
    // Positive when the target lies to the right, negative to the left. A target straight ahead or
    // straight behind gives 0, and the shot then keeps its heading.
    const float side = Vector3::Dot(towards.Normalized(), GetTransform().GetRight());
    // With a rate of 2, a frame of 1/30 s turns the shot by 2 * 60 / 30 = 4 degrees. The step does
    // not shrink as the angle closes, so the shot can swing slightly past its target.
    const float turn = turnRate * Time::framesPerSecond * Time::GetDeltaTime();
    if (turnRate < maxTurn * speedFactor) turnRate += turnRamp * speedFactor * Time::GetDeltaTime();
    return std::abs(side) > Mathf::Epsilon ? Quaternion::Euler(0, Mathf::Sign(side) * turn, 0) * direction : direction;
}

void SteeringProjectile::FaceTravel() {
    const Vector3 travel = WithCameraCarry(velocity);
    // A zero vector has no direction to look along, so the old rotation stays.
    if (travel != Vector3::zero) SetRotation(Quaternion::LookRotation(travel));
}
