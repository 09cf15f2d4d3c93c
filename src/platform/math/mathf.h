#pragma once

#include <cmath>
#include <limits>
#include <numbers>

/// Float maths beyond <cmath>. Angles are in degrees.
namespace Mathf {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest float above 0, not the gap between floats near 1.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Tests `min` first, so the bounds may be crossed.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for 0.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float Square(float value) { return value * value; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Clamped to 0..1, and 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Drops the fraction. Saturates at the ends of int; NaN gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(Clamp(value, Limits::min(), Limits::max())) : 0;
}
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// A critically damped approach that never overshoots. `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Over this frame's scaled time.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);

/// Smooth gradient noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace Mathf
