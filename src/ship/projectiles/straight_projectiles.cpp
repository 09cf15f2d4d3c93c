/*
 * Moves shots along their velocity and settles what a collision does. Strike picks the victim by
 * the shot's side, a unit for a player shot and the ship for an enemy one, and reports an Outcome.
 * The OnHit overrides decide from there: the plain shot ends whatever the outcome, while the
 * piercing one reads it to see whether to fly on.
 */
#include "ship/projectiles/straight_projectiles.h"

#include "effects/collectibles/radius_zone.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "ship/player_ship_base.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(StraightProjectile);
VELTRANE_COMPONENT(CurveSpeedProjectile);
VELTRANE_COMPONENT(PiercingProjectile);

void StraightProjectile::Update() {
    ProjectileBase::Update();
    Advance(velocity);
}

void StraightProjectile::OnHit(Collider& collider, Ref<PlayerShipBase> ship) {
    Strike(collider, ship);
    Despawn(true);
}

StraightProjectile::Outcome StraightProjectile::Strike(Collider& collider, Ref<PlayerShipBase> ship) {
    return isPlayerShot ? StrikeBody(collider) : StrikeShip(FindShip(collider, ship));
}

StraightProjectile::Outcome StraightProjectile::StrikeBody(Collider& collider) {
    const Ref<Rigidbody> body = collider.GetAttachedRigidbody();
    if (!body) return Outcome::NoTarget;
    const Ref<UnitBase> unit = body->GetComponent<UnitBase>();
    if (!unit) {
        if (const Ref cargo = body->GetComponent<RadiusZone>()) cargo->PushAwayFrom(GetTransformPosition());
        ShowEffect(hitEffect);
        return Outcome::Stopped;
    }
    // Must be read before the damage lands, because TakeDamageAt changes the health. Damage 10 on
    // health 8 is a surplus; damage 10 on health 10 is not, and then IsDead decides.
    const bool hasSurplus = damage > unit->GetHealth();
    unit->TakeDamageAt(damage, GetTransformPosition());
    if (unit->GetHealth() > 0) ShowEffect(hitEffect);
    return hasSurplus || unit->IsDead() ? Outcome::Overwhelmed : Outcome::Stopped;
}

StraightProjectile::Outcome StraightProjectile::StrikeShip(Ref<PlayerShipBase> ship) {
    if (!ship) return Outcome::NoTarget;
    ship->TakeShot(*this);
    if (ship->GetHealth() > 0) ShowEffect(hitEffect);
    return Outcome::Stopped;
}

void CurveSpeedProjectile::Describe(Schema& schema) {
    StraightProjectile::Describe(schema);
    schema.Field("speedCurve", speedCurve);
    schema.Field("duration", duration);
    schema.Field("startSpeed", startSpeed);
    schema.Field("endSpeed", endSpeed);
}

void CurveSpeedProjectile::SetVelocity(Vector3 value) {
    StraightProjectile::SetVelocity(value);
    // Only the direction outlives the next Update, which sets the speed from the curve.
    direction = value.Normalized();
}

void CurveSpeedProjectile::Update() {
    // Guards the division below. Such a shot gets the base update but not the Advance of
    // StraightProjectile.
    if (duration <= Mathf::Epsilon) return ProjectileBase::Update();
    const float blend = speedCurve.Evaluate(Mathf::Clamp01(elapsed / duration));
    // Halfway through the duration, if the curve gives 0.5 there, speeds 0 and 4 make 2 times
    // speedFactor. Past the end the clamp holds the last speed.
    velocity = direction * (Mathf::Lerp(startSpeed, endSpeed, blend) * speedFactor);
    StraightProjectile::Update();
    elapsed += Time::GetDeltaTime();
}

// Overwhelmed never ends the shot, and neither does touching something that is no target, unless
// the shot has no damage to deal. The damage is not reduced between hits.
void PiercingProjectile::OnHit(Collider& collider, Ref<PlayerShipBase> ship) {
    const Outcome outcome = Strike(collider, ship);
    if (outcome == Outcome::Stopped || (outcome == Outcome::NoTarget && damage <= 0)) Despawn(true);
}
