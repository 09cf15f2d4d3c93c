/*
 * Holds the Vector3 operations that need rotations or the frame time. Slerp and RotateTowards
 * treat direction and length apart: a Quaternion turns the unit vector, and the length is blended
 * or stepped as a plain number. Without a direction at either end, both fall back to straight-line
 * movement.
 */
#include "platform/math/vector.h"

#include "platform/core/time.h"
#include "platform/math/quaternion.h"

namespace {

bool HasDirection(Vector3 vector) { return vector.Magnitude() > Vector3::tolerance; }

}  // namespace

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    // A zero `onto` normalizes to zero, so the projection is zero too.
    const Vector3 direction = onto.Normalized();
    return direction * Dot(vector, direction);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // `normal` must have unit length. For (1, -1, 0) and a normal of +y the dot product is -1,
    // which gives (1, 1, 0).
    return direction - normal * (2 * Dot(direction, normal));
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(from, to), t);
    return turn * from.Normalized() * Mathf::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
    const Quaternion turn = Quaternion::RotateTowards(Quaternion::identity, Quaternion::FromToRotation(current, target),
                                                      maxRadians * Mathf::Rad2Deg);
    return turn * current.Normalized() * Mathf::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    constexpr float shortestSmoothTime = 1e-4f;
    if (deltaTime <= 0) return current;
    // Keeps the frequency below finite when the smooth time is zero.
    smoothTime = std::max(smoothTime, shortestSmoothTime);

    // The spring is solved exactly, so it is stable at any frame length. Capping its stretch caps its speed.
    const Vector3 stretch = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 drift = (velocity + stretch * frequency) * deltaTime;
    // `current - stretch` is the target, or a nearer point when the stretch was capped. From 10 to
    // 0 at rest, with a smooth time of 1 and a frame of 0.5, decay is 0.368 and drift is 10, so
    // next is 7.36.
    const Vector3 next = current - stretch + (stretch + drift) * decay;

    // Positive once `next` lies beyond the target as seen from `current`; the motion then ends
    // there at rest.
    const bool overshoots = Dot(target - current, next - target) > 0;
    velocity = overshoots ? zero : (velocity - drift * frequency) * decay;
    return overshoots ? target : next;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::GetDeltaTime());
}
