#pragma once

#include "platform/scripting.h"

/// A bomb lobbed on a gravity arc. It tumbles, and bursts on its way down, hurting the ship by how near it is across
/// the play plane. Its trail is left behind to fade where it was.
class ArcingBomb : public Script {
public:
    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

    Vector3 GetVelocity() const { return bombVelocity; }
    Vector3 GetLaunchVelocity() const { return launchVelocity; }

protected:
    void Start() override { Launch(); }
    void Update() override { Fly(); }

private:
    void Launch();
    void Fly();
    void Explode();

    /// Also the upward lean of a throw at the ship.
    Vector3 launchDirection = Vector3::up;
    bool aimAtShip = false;
    /// Divided by the mass.
    float launchSpeed = 60;
    /// Divides the launch and spin speeds, and with the gravity scale gives the seconds the spin takes to die.
    float bombMass = 10;
    float gravityScale = 1;
    /// Across the play plane.
    float damageRadius = 3;
    /// At the bomb itself.
    float maxDamage = 5;
    /// Euler degrees a frame, before the mass.
    Vector3 spinMin;
    Vector3 spinMax;
    Ref<GameObject> explosionPrefab;
    /// A child with a particle trail.
    Ref<Transform> trail;

    Vector3 bombVelocity;
    Vector3 launchVelocity;
    Vector3 spinVelocity;
    Vector3 bombGravity{0, -9.81f, 0};
    Vector3 spinSmoothing;
};
