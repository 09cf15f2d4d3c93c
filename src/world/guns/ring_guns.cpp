/*
 * Throws rings of shots spread evenly about the gun, one ring for each round of a volley that
 * SalvoGun times. FireRound passes a turn in degrees to FireRing, taken from a running angle in
 * RingGun and from a curve in CurveRingGun. Both start afresh in ResetVolley.
 */
#include "world/guns/ring_guns.h"

#include "ship/player_ship_base.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(RingGun);
VELTRANE_COMPONENT(CurveRingGun);

void RingGunBase::Describe(Schema& schema) {
    SalvoGun::Describe(schema);
    schema.Field("ringCount", ringCount);
    schema.Field("ringRadius", ringRadius);
    schema.Field("holdRadius", holdRadius);
}

void RingGunBase::Awake() {
    SalvoGun::Awake();
    SetMuzzleParticles(false);
}

void RingGunBase::FireRing(float degrees) {
    const Vector3 centre = GetTransform().GetPosition();
    // A held ring is skipped, not postponed: the caller still moves its angle or clock on.
    if (IsUnderShip(centre)) return;
    const Quaternion base = GetAim(GetTransform().GetRotation());
    for (int i = 0; i < ringCount; ++i) {
        // With 4 shots and 0 degrees the turns from the aim are 90, 180, 270 and 360. A ringCount
        // of 0 never reaches the division.
        const Quaternion aim = Quaternion::AngleAxis(degrees + 90 + 360.0f / ringCount * i, Vector3::up) * base;
        FireProjectile(centre + aim * (Vector3::forward * ringRadius), GetShotVelocity(aim));
    }
}

bool RingGunBase::IsUnderShip(Vector3 centre) const {
    const Ref<PlayerShipBase> ship = PlayerShipBase::mainShip;
    if (holdRadius <= 0 || !ship) return false;
    return Vector3::Distance(GameCamera::ProjectToPlayPlane(centre), ship->GetHitCentre().WithY(0)) < holdRadius;
}

void RingGun::Describe(Schema& schema) {
    RingGunBase::Describe(schema);
    schema.Field("angleStep", angleStep);
}

void RingGun::ResetVolley() {
    RingGunBase::ResetVolley();
    ringAngle = 0;
}

void RingGun::FireRound() {
    FireRing(ringAngle);
    ringAngle += angleStep;
}

void CurveRingGun::Describe(Schema& schema) {
    RingGunBase::Describe(schema);
    schema.Field("angleCurve", angleCurve);
    schema.Field("curveScale", curveScale);
}

void CurveRingGun::ResetVolley() {
    RingGunBase::ResetVolley();
    volleyClock = 0;
}

void CurveRingGun::FireRound() {
    // The clock counts rounds, not real time: 5 rounds sample the curve at 0, 0.2, 0.4, 0.6 and
    // 0.8, so its end at 1 is not reached.
    FireRing(angleCurve.Evaluate(Mathf::InverseLerp(0, volleyCount * volleyStep, volleyClock)) * curveScale);
    volleyClock += volleyStep;
}
