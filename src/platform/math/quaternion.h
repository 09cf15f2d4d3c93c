/*
 * Holds a rotation as four floats, with the products that combine rotations and turn vectors
 * defined inline. Both Inverse and the product with a vector assume unit length, which the
 * defaults and the factories provide; components filled in by hand need Normalized first.
 */
#pragma once

#include "platform/math/vector.h"

/// A rotation. Euler angles are in degrees and apply in the order z, x, y; a positive yaw turns +z toward +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion identity;

    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The identity when `forward` is zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each in 0..360.
    Vector3 GetEulerAngles() const;
    [[nodiscard]] Quaternion Normalized() const;

    // Flipping the axis undoes the turn. No division by the length takes place, so this is the
    // inverse only at unit length.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// `b` first, then `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 vector) {
        const Vector3 axis{q.x, q.y, q.z};
        // Turns the vector without building a matrix. For a yaw of 90 and +z, `twice` is (1.414,
        // 0, 0), and the sum is (0, 0, 1) + (1, 0, 0) + (0, 0, -1), which is +x.
        const Vector3 twice = Vector3::Cross(axis, vector) * 2;
        return vector + twice * q.w + Vector3::Cross(axis, twice);
    }
    // For unit quaternions this tolerates a difference of about 0.16 degrees.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
};

inline constexpr Quaternion Quaternion::identity{};
