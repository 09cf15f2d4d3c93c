/*
 * Times volleys with two clocks: volleyTimer runs down to the next volley, and fireTimer runs up
 * to the next round within it. Update fires a due round first and then starts a volley if one is
 * due. With muzzleActions, StartVolley only plays the sequence, and the rounds wait until Fire is
 * called.
 */
#include "world/guns/salvo_gun.h"

void SalvoGun::Describe(Schema& schema) {
    GunBase::Describe(schema);
    schema.Field("volleyCount", volleyCount);
    schema.Field("volleyStep", volleyStep);
    schema.Method("ResetVolley", &SalvoGun::ResetVolley);
}

void SalvoGun::SetStartDelay(float delay) {
    fireTimer = -delay;
    volleyTimer = volleyDelay = delay;
}

void SalvoGun::Start() {
    GunBase::Start();
    volleyLeft = volleyCount;
    fireInterval = volleyStep;
    // Without this, the full volleyLeft set above would be fired before the sequence's first Fire.
    ready = !muzzleActions;
}

void SalvoGun::Update() {
    fireTimer += Time::GetDeltaTime();
    // While this is false, fireTimer runs on but volleyTimer stands still.
    if (!BurstReady()) return;
    if (ready && fireTimer >= fireInterval && (volleyLeft > 0 || volleyCount < 1)) ContinueVolley();
    if (volleyLeft <= 0) SetMuzzleParticles(false);

    volleyTimer -= Time::GetDeltaTime();
    if (volleyTimer > 0) return;
    volleyTimer = volleyInterval;
    if (IsInView(false)) StartVolley();
}

void SalvoGun::ContinueVolley() {
    --volleyLeft;
    fireTimer = 0;
    if (IsInView(false)) {
        PlayClip();
        SetMuzzleParticles(true);
        FireRound();
    } else {
        // Out of view, the rest of the volley is dropped, and the volley still ends below.
        volleyLeft = 0;
    }
    if (volleyLeft <= 0) OnVolleyEnded();
}

void SalvoGun::StartVolley() {
    if (muzzleActions) {
        volleyTimer = never;  // until the sequence calls Fire
        return PlayMuzzleActions();
    }
    ResetVolley();
    OnVolleyStarted();
    if (!animationTarget) return;

    // The rounds wait for the animation, and so does the next volley.
    OnFired();
    // Must follow ResetVolley, which zeroes fireTimer. With a delay of 0.5 and a step of 0.1 the
    // first round comes after about 0.6 s.
    fireTimer = -volleyDelay;
    volleyTimer += volleyDelay;
}

void SalvoGun::Fire() {
    GunBase::Fire();
    ResetVolley();
    volleyTimer = volleyInterval;
    ready = true;
}

void SalvoGun::ResetVolley() {
    fireTimer = 0;
    volleyLeft = volleyCount;
}

void SalvoGun::HandleLevelCompleted() {
    GunBase::HandleLevelCompleted();
    SetMuzzleParticles(false);
}
