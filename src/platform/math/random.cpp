#include "platform/math/random.h"

namespace {

std::function<float()> source;

RandomStream& GetStream() {
    static RandomStream stream;
    return stream;
}

Vector2 OnCircle(float turns, float radius) {
    const float angle = 2 * Mathf::Pi * turns;
    return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

/// Slices of a sphere that are equally thick have equal areas, so even draws give an even spread.
Vector3 OnSphere(float turns, float height) {
    const float z = 2 * height - 1;
    return Vector3(OnCircle(turns, std::sqrt(1 - z * z)), z);
}

}  // namespace

// Each draw is a statement of its own, since the order in which arguments are evaluated differs between compilers.

RandomStream::RandomStream(std::uint64_t seed) : state(seed) {}

std::uint32_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams, and the state is only eight bytes.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(mixed >> 32);
}

float RandomStream::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

Vector3 RandomStream::OnUnitSphere() {
    const float turns = Value();
    return OnSphere(turns, Value());
}

void Random::Seed(std::uint64_t seed) { GetStream() = RandomStream(seed); }
void Random::SetSource(std::function<float()> values) { source = std::move(values); }

float Random::Value() { return source ? source() : GetStream().Value(); }

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    // A float has too few values to reach every int of a wide range.
    const double fraction = source ? source() : GetStream().Next() * 0x1p-32;
    const double count = std::abs(static_cast<double>(max) - min);
    const double steps = std::min(std::floor(fraction * count), count - 1);
    return static_cast<int>(min < max ? min + steps : min - steps);
}

Vector2 Random::InsideUnitCircle() {
    const float turns = Value();
    return OnCircle(turns, std::sqrt(Value()));
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float turns = Value();
    return OnSphere(turns, Value());
}

Quaternion Random::Rotation() {
    const Quaternion aim = Quaternion::LookRotation(OnUnitSphere());
    return aim * Quaternion::Euler(0, 0, Range(0.0f, 360.0f));
}
