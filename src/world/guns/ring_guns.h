#pragma once

#include "platform/math/animation_curve.h"
#include "world/guns/salvo_gun.h"

/// Volleys of rings. The kinds differ in how they turn each ring.
class RingGunBase : public SalvoGun {
public:
    void Describe(Schema& schema) override;

protected:
    void Awake() override;
    /// At 0 degrees the first shot leaves to the gun's right.
    void FireRing(float degrees);

private:
    bool IsUnderShip(Vector3 centre) const;

    int ringCount = 0;
    float ringRadius = 0;
    /// No ring is thrown while the ship is nearer than this across the play plane: a ring that opens on the ship
    /// strikes it with half its shots at once, and nothing could dodge that.
    float holdRadius = 0;
};

/// Each ring of a volley is turned `angleStep` degrees further.
class RingGun : public RingGunBase {
public:
    void Describe(Schema& schema) override;
    void ResetVolley() override;

protected:
    void FireRound() override;

private:
    float angleStep = 0;
    float ringAngle = 0;
};

/// The rings of a volley are turned by a curve.
class CurveRingGun : public RingGunBase {
public:
    void Describe(Schema& schema) override;
    void ResetVolley() override;

protected:
    void FireRound() override;
    void OnVolleyStarted() override { --burstLeft; }
    void OnVolleyEnded() override {}

private:
    /// Over the volley from 0 to 1; a value of 1 is `curveScale` degrees.
    AnimationCurve angleCurve;
    float curveScale = 20;
    float volleyClock = 0;
};
