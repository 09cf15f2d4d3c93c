#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

/// Makes the colliders on its object and below it one body that can set off triggers. It stays where scripts put it
/// unless it is given a velocity, a force or gravity, and it never bounces off anything.
class Rigidbody : public Component {
public:
    void Describe(Schema& schema) override;

    // In world space. They add up and act for the length of the next fixed step.
    void AddForce(Vector3 amount) { force += amount; }
    void AddTorque(Vector3 amount) { torque += amount; }
    void AddForceAtPosition(Vector3 amount, Vector3 position);

    /// Sets the mass from the volume of the body's colliders; without any it stays as it is.
    void SetDensity(float density);
    Vector3 GetWorldCenterOfMass() const;

    /// When off, the body's colliders meet nothing and rays pass through them.
    bool detectCollisions = true;
    bool useGravity = false;
    float mass = 1;
    /// The share of the speed that is lost in a second, roughly.
    float drag = 0;
    float angularDrag = 0.05f;
    /// In the object's own space.
    Vector3 centerOfMass;
    Vector3 velocity;
    /// Degrees a second about the world's axes.
    Vector3 angularVelocity;

protected:
    void OnEnable() override;

private:
    friend class Physics;

    void Integrate(float seconds);
    float GetVolume() const;
    float GetInertia() const;

    Vector3 force;
    Vector3 torque;
};
