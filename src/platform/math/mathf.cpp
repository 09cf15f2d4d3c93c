/*
 * Wraps, eases and damps floats. PingPong and DeltaAngle are built on Repeat, and the angle
 * functions reach their target through DeltaAngle, the shorter way round. The scalar SmoothDamp
 * runs the vector one along x.
 */
#include "platform/math/mathf.h"

#include <glm/gtc/noise.hpp>

#include "platform/core/time.h"
#include "platform/math/vector.h"

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values. Its small floor lets 0 equal 0, as the comparison is
    // strict.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

float Mathf::Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -30 over 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float Mathf::PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself once it is within reach, so callers can test for arrival with ==.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 is 340, which becomes -20. Exactly half a turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

float Mathf::LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    // The result is not wrapped: 350 towards 10 in steps of 15 gives 365, then 10.
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    Vector3 alongX{velocity, 0, 0};
    const Vector3 next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, maxSpeed, deltaTime);
    velocity = alongX.x;
    return next.x;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::GetDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::GetDeltaTime());
}

// Gradient noise is 0 at whole coordinates, so those give 0.5.
float Mathf::PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }
