/*
 * Gives vectors of two, three and four floats one shared set of operations. Each struct inherits
 * VectorOperations of itself and supplies the basic arithmetic and Dot, from which the base builds
 * lengths, blends, comparison and compound assignment. A single tolerance decides both equality
 * and whether a vector has a direction, so changing it also shifts when Quaternion's factories
 * treat an axis as zero. Cross and the named directions of Vector3 fix the handedness that the
 * rotation code builds on.
 */
#pragma once

#include <algorithm>

#include "platform/math/mathf.h"

/// What Vector2, Vector3 and Vector4 have in common. `V` supplies +, -, * by a float, and Dot.
template <class V>
struct VectorOperations {
    /// Vectors closer than this are equal, and shorter ones have no direction.
    static constexpr float tolerance = 1e-5f;

    // Spares the square root when comparing lengths, provided the limit is squared as well.
    constexpr float SqrMagnitude() const { return V::Dot(Self(), Self()); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] V Normalized() const {
        const float length = Magnitude();
        // Too short a vector gives zero instead of a division by nearly nothing, so callers can
        // test the result against zero.
        return length > tolerance ? Self() / length : V{};
    }

    static float Distance(V a, V b) { return (a - b).Magnitude(); }
    // A `t` outside 0..1 carries on along the line: from 0 to 10, 1.5 gives 15.
    static constexpr V LerpUnclamped(V from, V to, float t) { return from + (to - from) * t; }
    static constexpr V Lerp(V from, V to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    static V ClampMagnitude(V vector, float maxLength) {
        // An infinite limit leaves the vector as it is. With (3, 4, 0) and a limit of 2.5, 25
        // exceeds 6.25 and the result is (1.5, 2, 0).
        return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
    }
    static V MoveTowards(V current, V target, float maxDistance) {
        const float distance = Distance(current, target);
        // Returns `target` itself once in reach, so repeated steps arrive exactly. A negative
        // distance moves away from the target, and then the test for 0 prevents a division by
        // zero.
        return distance <= maxDistance || distance == 0 ? target
                                                        : current + (target - current) / distance * maxDistance;
    }
    /// Unsigned, in degrees.
    static float Angle(V a, V b) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp. A vector without a direction counts as 90 degrees from everything.
        return std::acos(Mathf::Clamp(V::Dot(a.Normalized(), b.Normalized()), -1, 1)) * Mathf::Rad2Deg;
    }

    friend constexpr V operator-(V vector) { return vector * -1.0f; }
    friend constexpr V operator*(float factor, V vector) { return vector * factor; }
    // The compound forms go through the operators of `V`, so a new vector type gets them without
    // writing its own.
    friend constexpr V& operator+=(V& a, V b) { return a = a + b; }
    friend constexpr V& operator-=(V& a, V b) { return a = a - b; }
    friend constexpr V& operator*=(V& vector, float factor) { return vector = vector * factor; }
    friend constexpr V& operator/=(V& vector, float divisor) { return vector = vector / divisor; }
    // The tolerance is absolute. Near 1000 neighbouring floats are about 6e-5 apart, so there only
    // identical components compare equal.
    friend constexpr bool operator==(V a, V b) { return (a - b).SqrMagnitude() < tolerance * tolerance; }

private:
    // Valid only because `V` derives from VectorOperations<V>; inheriting with another type as the
    // argument would make this cast undefined.
    constexpr const V& Self() const { return static_cast<const V&>(*this); }
};

struct Vector2 : VectorOperations<Vector2> {
    float x = 0, y = 0;

    static const Vector2 zero, one, up, right;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

// The constants are defined out here because a struct is still incomplete inside its own body and
// cannot hold a constexpr value of its own type.
inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::right{1, 0};

/// Space is left-handed: +x is right, +y is up and +z is forward, which in a level is up the screen.
struct Vector3 : VectorOperations<Vector3> {
    float x = 0, y = 0, z = 0;

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 never turns into a Vector3 unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }
    [[nodiscard]] constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    [[nodiscard]] constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    [[nodiscard]] constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    // Any index other than 0 and 1 gives z; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Follows the axes of this space: Cross(up, forward) is right, and swapping the arguments
    // flips the sign. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works on each component alone, so the result may be neither input: (1, 5, 0) and (2, 3, 0)
    // give (1, 3, 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 Project(Vector3 vector, Vector3 onto);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    /// Turns the direction and blends the length; `t` is clamped.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
    /// See Mathf::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // Takes the length of the step from the current frame. The default speed leaves the movement
    // uncapped.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr Vector3 operator/(Vector3 a, float divisor) {
        return {a.x / divisor, a.y / divisor, a.z / divisor};
    }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0},
    Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};

// In the product with a Matrix4x4, w scales the last column: 1 applies the translation to a point,
// 0 keeps it off a direction.
struct Vector4 : VectorOperations<Vector4> {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // Counts w as well, so length, normalization and equality cover all four components.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.XYZ() + b.XYZ(), a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.XYZ() - b.XYZ(), a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float factor) { return {a.XYZ() * factor, a.w * factor}; }
    friend constexpr Vector4 operator/(Vector4 a, float divisor) { return {a.XYZ() / divisor, a.w / divisor}; }
};
