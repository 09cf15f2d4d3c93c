/*
 * Holds four float channels with arithmetic that treats alpha like the rest and clamps nothing.
 * The interpolations are built on these operators.
 */
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/mathf.h"

/// Display-space colour with straight alpha; channels are usually in 0..1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    // Beyond 0..1 this extrapolates: from 0.2 to 0.6 at 2 gives 1.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha adds up too, so red + green has an alpha of 2.
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float factor) { return p * Color{factor, factor, factor, factor}; }
    // Compares floats exactly: "#808080" parses to 128 / 255 and is not equal to gray.
    bool operator==(const Color&) const = default;
};

// Defined out here because a constexpr object needs the complete type.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.016f, 1}, Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1};
