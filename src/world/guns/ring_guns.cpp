#include "world/guns/ring_guns.h"

VELTRANE_COMPONENT(RingGun);
VELTRANE_COMPONENT(CurveRingGun);

void RingGunBase::Describe(Schema& schema) {
    SalvoGun::Describe(schema);
    schema.Field("ringCount", ringCount);
    schema.Field("ringRadius", ringRadius);
}

void RingGunBase::Awake() {
    SalvoGun::Awake();
    SetMuzzleParticles(false);
}

void RingGunBase::FireRing(float degrees) {
    const Vector3 centre = GetTransform().GetPosition();
    const Quaternion base = GetAim(GetTransform().GetRotation());
    for (int i = 0; i < ringCount; ++i) {
        const Quaternion aim = Quaternion::AngleAxis(degrees + 90 + 360.0f / ringCount * i, Vector3::up) * base;
        FireProjectile(centre + aim * (Vector3::forward * ringRadius), GetShotVelocity(aim));
    }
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
    FireRing(angleCurve.Evaluate(Mathf::InverseLerp(0, volleyCount * volleyStep, volleyClock)) * curveScale);
    volleyClock += volleyStep;
}
