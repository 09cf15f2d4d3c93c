#pragma once

#include <random>

namespace bake {

/// Seeded random numbers. Avoids the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float low, float high) { return low + (high - low) * static_cast<float>(engine() >> 8) * 0x1p-24f; }
    float Signed() { return Between(-1, 1); }

private:
    std::mt19937 engine;
};

}  // namespace bake
