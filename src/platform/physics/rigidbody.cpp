/*
 * Moves bodies by their velocities and by the forces gathered since the last step. AddForce,
 * AddTorque and AddForceAtPosition only add to sums; Integrate, which Physics calls once per fixed
 * step, turns these into velocity, moves and turns the object, and clears them. Mass and the
 * volume of the body's own colliders decide how strongly it responds.
 */
#include "platform/physics/rigidbody.h"

#include "platform/assets/schema.h"
#include "platform/physics/physics.h"

VELTRANE_COMPONENT(Rigidbody);

namespace {

// Stands in for a smaller mass where the code divides by it, so that a mass of zero gives no
// infinite speed.
constexpr float leastMass = 1e-7f;
/// About a turn a second: more would only flicker.
constexpr float maxAngularSpeed = 400;

}  // namespace

void Rigidbody::Describe(Schema& schema) {
    schema.Field("detectCollisions", detectCollisions);
    schema.Field("useGravity", useGravity);
    schema.Field("mass", mass);
    schema.Field("drag", drag);
    schema.Field("angularDrag", angularDrag);
    schema.Field("centerOfMass", centerOfMass);
    schema.Field("velocity", velocity);
    schema.Field("angularVelocity", angularVelocity);
}

void Rigidbody::OnEnable() { Physics::Add(*this); }

void Rigidbody::AddForceAtPosition(Vector3 amount, Vector3 position) {
    AddForce(amount);
    // A force whose line runs through the centre of mass gives no torque.
    AddTorque(Vector3::Cross(position - GetWorldCenterOfMass(), amount));
}

void Rigidbody::SetDensity(float density) {
    if (const float volume = GetVolume(); volume > 0) mass = density * volume;
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    return GetTransform().GetPosition() + GetTransform().TransformDirection(centerOfMass);
}

float Rigidbody::GetVolume() const {
    float volume = 0;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        // Colliders below a nested body belong to that one and are left out. Those that overlap
        // each other count in full.
        if (collider->GetAttachedRigidbody().Get() == this) volume += collider->GetShape().GetVolume();
    }
    return volume;
}

/// That of a solid ball as large as the colliders together.
float Rigidbody::GetInertia() const {
    const float volume = GetVolume();
    const float radius = volume > 0 ? std::cbrt(volume * 3 / (4 * Mathf::Pi)) : 1;
    // Two fifths of mass times radius squared, with a radius of 1 for a body without volume.
    return 0.4f * std::max(mass, leastMass) * radius * radius;
}

void Rigidbody::Integrate(float seconds) {
    Transform& pose = GetTransform();
    if (useGravity) velocity += Physics::gravity * seconds;
    if (force != Vector3::zero) velocity += force * (seconds / std::max(mass, leastMass));
    if (velocity != Vector3::zero) {
        // The clamp makes strong drag stop the body instead of reversing it. Drag 1 over 0.02
        // seconds leaves 0.98 of the speed.
        velocity *= Mathf::Clamp01(1 - drag * seconds);
        pose.SetPosition(pose.GetPosition() + velocity * seconds);
    }

    if (torque != Vector3::zero) {
        // Torque over inertia is in radians, while angularVelocity is in degrees.
        const Vector3 gain = torque * (Mathf::Rad2Deg * seconds / GetInertia());
        angularVelocity = Vector3::ClampMagnitude(angularVelocity + gain, maxAngularSpeed);
    }
    if (angularVelocity != Vector3::zero) {
        angularVelocity *= Mathf::Clamp01(1 - angularDrag * seconds);
        // Comes after the move, so the centre is the new one. Turning about a centre away from the
        // object's origin shifts its position as well.
        pose.RotateAround(GetWorldCenterOfMass(), angularVelocity.Normalized(), angularVelocity.Magnitude() * seconds);
    }
    force = torque = Vector3::zero;
}
