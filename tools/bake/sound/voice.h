#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/recipe.h"
#include "bake/sound/signal.h"

namespace bake {

/// The frequency in hertz of a note name such as "A4", "F#3" or "Bb5". A mistake is reported at `where`.
float NoteFrequency(const std::string& name, const Recipe& where);

/// A frequency that glides through evenly spaced values, by equal musical intervals.
class Sweep {
public:
    /// Reads a number, a note name or a list of them.
    explicit Sweep(const Recipe& values);

    /// `progress` runs from 0 to 1; beyond that the last value holds.
    float At(float progress) const;

private:
    std::vector<float> hertz;
};

/// One oscillator with its envelope and filters: a layer of a sound effect or of an instrument.
class Voice {
public:
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    /// `callerKeys` are keys of the layer that the caller reads itself.
    explicit Voice(const Recipe& layer, const Keys& callerKeys = {});

    bool FollowsNotes() const { return !pitch && wave != Wave::Noise; }
    /// Plays one note. The voice's own `pitch` and `length`, where it has them, hold over the note's.
    Signal Play(float noteHertz, float noteSeconds, unsigned seed) const;

private:
    void Oscillate(Signal& signal, float noteHertz, float sweepSamples, double phase) const;
    void ApplyEnvelope(Signal& signal, float heldSeconds) const;

    Wave wave;
    std::optional<Sweep> pitch, lowpass, highpass;
    float ratio, detuneCents, resonance, drive, gain;
    /// In seconds. `length` and `sweep` are 0 when they follow the note; `decay` is 0 for a level that holds.
    float length, sweep, attack, decay, release;
    float sustain;
    /// Each is a rate and a depth.
    std::vector<float> vibrato, tremolo, fm;
};

}  // namespace bake
