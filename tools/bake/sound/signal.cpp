/*
 * Holds the arithmetic on raw samples that effects and scores share: mixing, echo, reverb,
 * looping, trimming and levels. `Echo` and `Reverb` both rest on `Comb`, a delay line that feeds
 * back into itself, and return only the wet part, for the caller to mix in. The functions keep no
 * state between calls.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float inaudible = 0.001f;
constexpr float dampingPerRepeat = 0.45f;
/// Keeps fading feedback loops out of the denormal range, where arithmetic is very slow.
constexpr float denormalGuard = 1e-18f;

Signal Comb(const Signal& dry, size_t length, size_t delay, float feedback) {
    Signal wet(length);
    float dulled = 0;
    for (size_t i = delay; i < length; ++i) {
        const size_t then = i - delay;
        // `wet` serves as its own delay line: `then` lies `delay` samples back, where the value is
        // already final. Once `dry` has run out, only the feedback goes on.
        const float input = (then < dry.size() ? dry[then] : 0) + wet[then] * feedback + denormalGuard;
        // A low-pass inside the loop, so each trip round loses more treble.
        dulled = input + (dulled - input) * dampingPerRepeat;
        wet[i] = dulled;
    }
    return wet;
}

/// An all-pass filter: smears single repeats into a wash without colouring them.
void Diffuse(Signal& signal, size_t delay) {
    constexpr float gain = 0.6f;
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float delayed = slot;
        slot = signal[i] + gain * delayed;
        signal[i] = delayed - gain * slot;
    }
}

}  // namespace

void Mix(Signal& target, const Signal& source, size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

Signal Echo(const Signal& dry, float delaySeconds, float feedback) {
    // Counts the repeats until the level falls to `inaudible`: a feedback of 0.5 gives about 11.
    // The lower bound keeps a feedback of 0 away from the logarithm, and `feedback` must stay
    // below 1.
    const float repeats = 1 + std::log(inaudible) / std::log(std::max(feedback, inaudible));
    return Comb(dry, dry.size() + SampleCount(delaySeconds * repeats), SampleCount(delaySeconds), feedback);
}

Signal Reverb(const Signal& dry, float seconds, int channel) {
    const size_t length = dry.size() + SampleCount(seconds);
    Signal wet;
    for (size_t delay : {1201, 1361, 1543, 1709, 1889, 2083}) {
        delay += channel * 37;
        // Chosen so that each comb falls to a thousandth after `seconds`, whatever its delay. For
        // 2 seconds and a delay of 1201 samples, that is about 73 trips at a feedback of 0.91.
        const float feedback = std::pow(inaudible, delay / (seconds * sampleRate));
        Mix(wet, Comb(dry, length, delay, feedback), 0, 0.2f);
    }
    for (size_t delay : {587, 379, 149}) Diffuse(wet, delay + channel * 11);
    return wet;
}

void FoldIntoLoop(Signal& signal, size_t length) {
    // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
    // sample 250 lands on 50.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimTail(Signal& signal) {
    while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(0.004));
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (const Signal& channel : sound) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Master(Sound& sound, float peak, float drive) {
    const float toFullScale = 1 / Peak(sound);
    // `tanh(drive)` is what a full-scale sample becomes, so dividing by it keeps the peak exact.
    // With a peak of 0.7 and a drive of 2, a half-scale sample rises from 0.35 to about 0.55.
    const float toPeak = drive > 0 ? peak / std::tanh(drive) : peak;
    for (Signal& channel : sound) {
        for (float& sample : channel) {
            sample *= toFullScale;
            sample = toPeak * (drive > 0 ? std::tanh(sample * drive) : sample);
        }
    }
}

}  // namespace bake
