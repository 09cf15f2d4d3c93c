/*
 * Builds, blends and measures rotations. What comes back from glm passes through FromGlm, which
 * restores unit length, because Inverse and the product with a vector in the header hold only for
 * unit quaternions. Cases without a usable axis fall from LookRotation to FromToRotation and on to
 * AngleAxis, which ends at the identity for a zero axis.
 */
#include "platform/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// This constructor of glm takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return Quaternion{q.x, q.y, q.z, q.w}.Normalized(); }

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t));
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // What remains of up after removing its share along `direction` is perpendicular to it. Within
    // about 0.6 degrees of vertical too little remains to trust, so right is used. The result is
    // not of unit length; AngleAxis sees to that.
    const Vector3 vertical = Vector3::up - Vector3::Project(Vector3::up, direction);
    return vertical.SqrMagnitude() > 1e-4f ? vertical : Vector3::right;
}

/// Rounding noise just below 0 reads as 0, not as a whole turn.
float ToPositiveDegrees(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(0.0, degrees));
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    // A quaternion holds the sine and cosine of half the angle: a yaw of 90 gives y = w = 0.7071.
    const Vector3 half = angles * (Mathf::Deg2Rad / 2);
    const Quaternion pitch{std::sin(half.x), 0, 0, std::cos(half.x)};
    const Quaternion yaw{0, std::sin(half.y), 0, std::cos(half.y)};
    const Quaternion roll{0, 0, std::sin(half.z), std::cos(half.z)};
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis == Vector3::zero) return identity;
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, ToGlm(axis.Normalized())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
    // With `up` along `forward` no side direction exists, so the shortest turn from +z is taken
    // and the roll is left to it.
    if (right == Vector3::zero) return FromToRotation(Vector3::forward, forward);
    // The columns are where +x, +y and +z end up. The second is computed anew, since `up` need not
    // be perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Vector3::Cross(from, to);
    const float cosine = Vector3::Dot(from, to);
    // Opposite directions have no cross product to turn about, yet need half a turn; any
    // perpendicular axis will do.
    if (axis == Vector3::zero && cosine < 0) return AngleAxis(180, AnyPerpendicular(from));
    return AngleAxis(std::atan2(axis.Magnitude(), cosine) * Mathf::Rad2Deg, axis);
}

Vector3 Quaternion::GetEulerAngles() const {
    // Doubles keep the noise in the basis well under the thresholds used below.
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3 right = basis[0], up = basis[1], forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    // The pitch stays within 90 degrees of level, so looking up by 30 gives 330.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same axis; the yaw takes all of it.
    if (level < 1e-4) return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion{x / length, y / length, z / length, w / length} : identity;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // q and -q are the same rotation; dropping the sign of w picks the shorter turn, so the result
    // is in 0..180.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Magnitude(), std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Turning `to` to the same side as `from` keeps the blend from going the long way round.
    const float shortWay = Mathf::Sign(Dot(from, to));
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * shortWay));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. The test for 0 guards the division when
    // `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}
