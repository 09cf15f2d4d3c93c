/*
 * Turns a time into an eased value. ForType picks a function from a table, and the caller then
 * passes it the time, start, change and duration. The power curves share three templates, the
 * elastic ones share Spring, and the other bounces are built from BounceOut. Nothing clamps the
 * time, and the duration is a divisor, so it must not be zero.
 */
#include "tween/ease_functions.h"

#include <array>
#include <cmath>
#include <numbers>

// Throughout, t is the time, b the start, c the change and d the duration.

namespace {

constexpr double pi = std::numbers::pi;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

// Multiplies `factor` by `base` as often as `power` says: a factor of 2 and a base of 0.5 with
// power 3 give 0.25.
template <int power>
float TimesPower(float factor, float base) {
    for (int i = 0; i < power; ++i) factor *= base;
    return factor;
}

template <int power>
float PowerIn(float t, float b, float c, float d) {
    return TimesPower<power>(c, t / d) + b;
}

// PowerIn turned round, fast first and slow at the end. With power 2, b = 0 and c = 1 it is at
// 0.75 by half time.
template <int power>
float PowerOut(float t, float b, float c, float d) {
    return c * (1 - TimesPower<power>(1, 1 - t / d)) + b;
}

template <int power>
float PowerInOut(float t, float b, float c, float d) {
    const float u = t / (d / 2);
    // u runs from 0 to 2, and both branches give c / 2 at u = 1, so the halves join without a
    // jump.
    return u < 1 ? TimesPower<power>(c / 2, u) + b : c / 2 * (2 - TimesPower<power>(1, 2 - u)) + b;
}

// Two to the power of ten times the exponent: 1 at 0, but 1/1024 at -1. It never gets to 0, which
// is why the curves built on it test for their end points.
double Growth(float exponent) { return std::exp2(static_cast<double>(10 * exponent)); }

/// A sine wave of height `c` where `u` is 0, fading to both sides.
double Spring(float u, float c, float d, float period) {
    // The quarter-period shift makes the sine -1 at u = 0, so the value there is -c. ElasticIn
    // subtracts that to arrive at b + c, and ElasticOut adds it to b + c to set out from b.
    return c * Growth(-std::abs(u)) * std::sin((u * d - period / 4) * (2 * pi) / period);
}

}  // namespace

namespace EaseFunctions {

EaseFunction* ForType(EaseType type) {
    // Indexed by the value of the type, so the order has to match EaseType exactly. A new type
    // goes into the same place in both.
    static constexpr std::array functions{Linear,       SineIn,         SineOut,        SineInOut,        QuadraticIn,
                                          QuadraticOut, QuadraticInOut, CubicIn,        CubicOut,         CubicInOut,
                                          QuarticIn,    QuarticOut,     QuarticInOut,   QuinticIn,        QuinticOut,
                                          QuinticInOut, ExponentialIn,  ExponentialOut, ExponentialInOut, CircularIn,
                                          CircularOut,  CircularInOut,  ElasticIn,      ElasticOut,       ElasticInOut,
                                          Punch,        BackIn,         BackOut,        BackInOut,        BounceIn,
                                          BounceOut,    BounceInOut};
    // A negative value turns into a huge index here, so the one comparison below covers both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < functions.size() ? functions[index] : Linear;
}

float Linear(float t, float b, float c, float d) { return c * t / d + b; }

float SineIn(float t, float b, float c, float d) { return -c * static_cast<float>(std::cos(t / d * (pi / 2))) + c + b; }
float SineOut(float t, float b, float c, float d) { return c * static_cast<float>(std::sin(t / d * (pi / 2))) + b; }
float SineInOut(float t, float b, float c, float d) {
    return -c / 2 * (static_cast<float>(std::cos(t * pi / d)) - 1) + b;
}

float QuadraticIn(float t, float b, float c, float d) { return PowerIn<2>(t, b, c, d); }
float QuadraticOut(float t, float b, float c, float d) { return PowerOut<2>(t, b, c, d); }
float QuadraticInOut(float t, float b, float c, float d) { return PowerInOut<2>(t, b, c, d); }

float CubicIn(float t, float b, float c, float d) { return PowerIn<3>(t, b, c, d); }
float CubicOut(float t, float b, float c, float d) { return PowerOut<3>(t, b, c, d); }
float CubicInOut(float t, float b, float c, float d) { return PowerInOut<3>(t, b, c, d); }

float QuarticIn(float t, float b, float c, float d) { return PowerIn<4>(t, b, c, d); }
float QuarticOut(float t, float b, float c, float d) { return PowerOut<4>(t, b, c, d); }
float QuarticInOut(float t, float b, float c, float d) { return PowerInOut<4>(t, b, c, d); }

float QuinticIn(float t, float b, float c, float d) { return PowerIn<5>(t, b, c, d); }
float QuinticOut(float t, float b, float c, float d) { return PowerOut<5>(t, b, c, d); }
float QuinticInOut(float t, float b, float c, float d) { return PowerInOut<5>(t, b, c, d); }

float ExponentialIn(float t, float b, float c, float d) {
    // Without the test the move would start c / 1024 away from b.
    return t == 0 ? b : c * static_cast<float>(Growth(t / d - 1)) + b;
}

float ExponentialOut(float t, float b, float c, float d) {
    return t == d ? b + c : c * static_cast<float>(1 - Growth(-t / d)) + b;
}

float ExponentialInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // v runs from -1 to 1, and both halves give c / 2 at 0.
    const float v = t / (d / 2) - 1;
    return c / 2 * static_cast<float>(v < 0 ? Growth(v) : 2 - Growth(-v)) + b;
}

float CircularIn(float t, float b, float c, float d) {
    const float u = t / d;
    // A quarter circle. Once t passes d the root is taken of a negative number and the result is
    // NaN.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}

float CircularOut(float t, float b, float c, float d) {
    const float v = t / d - 1;
    return c * std::sqrt(1 - v * v) + b;
}

float CircularInOut(float t, float b, float c, float d) {
    const float v = t / (d / 2) - 2;
    // The first half is a whole CircularIn with half the change and half the duration, ending at b
    // + c / 2, where the second half takes over.
    return v < -1 ? CircularIn(t, b, c / 2, d / 2) : c / 2 * (std::sqrt(1 - v * v) + 1) + b;
}

float ElasticIn(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t / d == 1) return b + c;
    return b - static_cast<float>(Spring(t / d - 1, c, d, d * elasticPeriod));
}

float ElasticOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t / d == 1) return b + c;
    return static_cast<float>(Spring(t / d, c, d, d * elasticPeriod) + c + b);
}

float ElasticInOut(float t, float b, float c, float d) {
    const float v = t / (d / 2) - 1;
    if (t == 0) return b;
    if (v == 1) return b + c;
    // At v = 0 the swing is -c, so both branches below give b + c / 2 there.
    const double swing = Spring(v, c, d, d * (elasticPeriod * 1.5f));
    return v < 0 ? b - static_cast<float>(swing) / 2 : static_cast<float>(swing / 2 + c + b);
}

float Punch(float t, float /*b*/, float c, float d) {
    const float u = t / d;
    // The sine makes 3.33 turns in the duration, so without this test the last value would not be
    // exactly 0.
    if (t == 0 || u == 1) return 0;
    return c * std::exp2(-10 * u) * std::sin(6.283185f * u / elasticPeriod);
}

float BackIn(float t, float b, float c, float d) {
    const float u = t / d;
    // The bracket is negative for small u, so the value first backs away from the goal: at half
    // time it is about 0.088 of c behind b.
    return c * u * u * ((backOvershoot + 1) * u - backOvershoot) + b;
}

float BackOut(float t, float b, float c, float d) {
    const float v = t / d - 1;
    return c * (v * v * ((backOvershoot + 1) * v + backOvershoot) + 1) + b;
}

float BackInOut(float t, float b, float c, float d) {
    // Each half covers only c / 2. The larger overshoot keeps the swing beyond the ends at about a
    // tenth of the whole change.
    constexpr float s = backOvershoot * 1.525f;
    const float u = t / (d / 2);
    const float v = u - 2;
    return c / 2 * (u < 1 ? u * u * ((s + 1) * u - s) : v * v * ((s + 1) * v + s) + 2) + b;
}

// BounceOut played backwards and turned over, so the small bounces come first.
float BounceIn(float t, float b, float c, float d) { return c - BounceOut(d - t, 0, c, d) + b; }

float BounceOut(float t, float b, float c, float d) {
    const float u = t / d;
    // A parabola whose lowest value, `apex` of the change, falls at `apexTime`. As 7.5625 is 2.75
    // squared, neighbouring arcs meet at the full change: at u = 1 / 2.75 the first gives 1 and
    // the second 0.25 + 0.75.
    const auto arc = [&](float apexTime, float apex) {
        const float v = u - apexTime;
        return c * (7.5625f * v * v + apex) + b;
    };
    if (u < 1 / 2.75) return arc(0, 0);
    if (u < 2 / 2.75) return arc(1.5f / 2.75f, 0.75f);
    if (u < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float BounceInOut(float t, float b, float c, float d) {
    // Each half runs at double speed from a start of 0, so that halving the result does not halve
    // b as well.
    return t < d / 2 ? BounceIn(2 * t, 0, c, d) / 2 + b : BounceOut(2 * t - d, 0, c, d) / 2 + c / 2 + b;
}

}  // namespace EaseFunctions
