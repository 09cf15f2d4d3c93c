#pragma once

#include "platform/math/color.h"
#include "platform/scripting.h"

/// The shake of one level of violence.
struct ShakePreset {
    int level = 0;
    float duration = 0;
    /// World units.
    float amplitude = 0;
    float frequency = 0;
    bool flash = false;
    /// The shake dies away over this distance from the ship; 0 or less reaches everywhere.
    float radius = -1;
    /// One draw from this range scales duration, amplitude and frequency.
    float factorMin = 0.75f;
    float factorMax = 1;

    void Describe(Schema& schema);
};

/// A circling offset that decays, and a wobble that does not.
class ShakeRecord {
public:
    /// The wobble is in degrees.
    ShakeRecord(float amplitude, float rotationAmplitude, float duration, float frequency)
        : timeLeft(duration),
          amplitude(amplitude),
          rotationAmplitude(rotationAmplitude),
          frequency(frequency),
          duration(duration) {}

    void Advance(float seconds);
    bool IsActive() const { return timeLeft > 0; }
    Vector3 GetOffset() const { return offset; }
    Quaternion GetRotation() const { return rotation; }

private:
    float timeLeft;
    float amplitude;
    float rotationAmplitude;
    float frequency;
    float duration;
    Vector3 offset;
    Quaternion rotation;
};

/// A colour whose alpha dies away.
class FlashRecord {
public:
    enum class FadeMode { Linear, Quadratic, Cubic };

    FlashRecord(FadeMode fadeMode, Color colour, float duration)
        : timeLeft(duration), colour(colour), duration(duration), fadeMode(fadeMode) {}

    void Advance(float seconds) { timeLeft -= seconds; }
    bool IsActive() const { return timeLeft > 0; }
    Color GetColour() const;

private:
    float timeLeft;
    Color colour;
    float duration;
    FadeMode fadeMode;
};
