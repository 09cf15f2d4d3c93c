#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/quaternion.h"

/// A small seedable generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// 0..1, both included.
    float Value();
    float Range(float min, float max) { return Mathf::LerpUnclamped(min, max, Value()); }
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's one stream of chance.
namespace Random {

void Seed(std::uint64_t seed);
/// Replaces the stream with a source of values in 0..1, from which every other draw is derived. Empty restores it.
void SetSource(std::function<float()> source);

/// 0..1, both included.
float Value();
/// Includes `max`.
float Range(float min, float max);
/// Excludes `max`, and gives `min` when the two are equal.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

}  // namespace Random
