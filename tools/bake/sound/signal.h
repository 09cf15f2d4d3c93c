#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int sampleRate = 44100;
/// The highest peak a recipe may ask for. It leaves room for the usual overshoot of Vorbis.
constexpr float loudestPeak = 0.8f;

using Signal = std::vector<float>;
/// One signal for each channel, all of the same length.
using Sound = std::vector<Signal>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * sampleRate + 0.5); }

/// Adds `source` from sample `start` on, lengthening `target` if needed.
void Mix(Signal& target, const Signal& source, size_t start, float gain);
/// The repeats alone. Each is `feedback` times as loud as the one before, and duller.
Signal Echo(const Signal& dry, float delaySeconds, float feedback);
/// The reverberation alone, which dies away in `seconds`. Each channel gets a slightly different room.
Signal Reverb(const Signal& dry, float seconds, int channel);
/// Wraps whatever rings on past `length` round to the start, so that the signal loops without a seam.
void FoldIntoLoop(Signal& signal, size_t length);
/// Drops the inaudible end and fades what is left to zero.
void TrimTail(Signal& signal);
float Peak(const Sound& sound);
/// Scales the sound to `peak`. A `drive` above 0 rounds off the loudest moments, which makes the rest louder.
void Master(Sound& sound, float peak, float drive);

}  // namespace bake
