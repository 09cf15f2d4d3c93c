/*
 * Synthesises single notes from the settings of a layer. `Voice` reads and checks its settings
 * once on construction; `Play` then changes nothing in it, so one voice can play any number of
 * notes. The signal starts as noise or oscillators, passes through the filters and the drive, and
 * gets its envelope last. Pitch and filter cutoffs can glide along a `Sweep`, whose progress is
 * measured against the sweep time or else the held time.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "bake/dice.h"

namespace bake {
namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;
// Lies below half the sample rate, 22050 Hz, where a pitch would fold back and the tangent in
// `Filter` would blow up.
constexpr float highestHertz = 20000;
/// Sweeps and vibrato are worked out once in this many samples.
constexpr size_t controlPeriod = 16;

enum class Pass { Low, High };

Voice::Wave ReadWave(const Recipe& value) {
    // The order must match `Voice::Wave`, as the position in this list is cast to the enum.
    const Keys names{"sine", "triangle", "saw", "square", "noise"};
    const auto name = std::ranges::find(names, value.Text());
    if (name == names.end()) value.Fail("expected sine, triangle, saw, square or noise");
    return static_cast<Voice::Wave>(name - names.begin());
}

std::optional<Sweep> ReadSweep(const Recipe& layer, std::string_view key) {
    const auto values = layer.Find(key);
    return values ? std::optional(Sweep(*values)) : std::nullopt;
}

std::vector<float> ReadModulation(const Recipe& layer, std::string_view key) {
    const auto values = layer.Find(key);
    // Without the key both rate and depth are 0, which switches the modulation off.
    return values ? values->Numbers(2, 2) : std::vector<float>(2);
}

/// A falling ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    const float ramp = 1 - 2 * phase;
    // `step` is the part of a cycle that one sample covers. At phase 0 the correction brings the
    // ramp from 1 to 0, and just before phase 1 it lifts it from -1 to 0, so both sides of the
    // jump meet.
    if (phase < step) return ramp - (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp + (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return ramp;
}

float Sample(Voice::Wave wave, double cycles, float step) {
    // Rounding down also brings a negative position, which frequency modulation can cause, into
    // the range from 0 to 1.
    const float phase = cycles - std::floor(cycles);
    switch (wave) {
        case Voice::Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Voice::Wave::Saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel each other's slope and leave a square with both edges
        // rounded: at phase 0.25, 0.5 minus -0.5 gives 1.
        case Voice::Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        default: return std::sin(tau * phase);
    }
}

/// A two-pole state-variable filter in the form that stays stable while its cutoff moves.
void Filter(Signal& signal, Pass pass, const Sweep& cutoff, float resonance, float sweepSamples) {
    const float damping = 1 / resonance;
    float gain = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The tangent makes up for the warping of frequencies in the digital filter, so the cutoff
        // lands where it was asked for. It is costly, hence the control period.
        if (i % controlPeriod == 0) gain = std::tan(tau / 2 * cutoff.At(i / sweepSamples) / sampleRate);
        const float high = (signal[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        signal[i] = pass == Pass::Low ? low : high;
    }
}

}  // namespace

float NoteFrequency(const std::string& name, const Recipe& where) {
    // The position in this string is the number of semitones above C, with "_" in place of the
    // black keys: D is 2, A is 9.
    const size_t letter = name.empty() ? std::string::npos : std::string_view("C_D_EF_G_A_B").find(name[0]);
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (letter == std::string::npos || name[0] == '_' || name.size() != (accidental ? 3 : 2) ||
        !std::isdigit(static_cast<unsigned char>(name.back()))) {
        where.Fail("'" + name + "' is not a note");
    }
    // "Bb5" gives 11 - 1 + 12 = 22 semitones above C4, thus 13 above A4, or about 932 Hz.
    const int semitonesAboveC4 = static_cast<int>(letter) + accidental + 12 * (name.back() - '4');
    return 440 * std::exp2((semitonesAboveC4 - 9) / 12.0f);
}

Sweep::Sweep(const Recipe& values) {
    for (const Recipe& value : values.OneOrMore()) {
        const std::string text = value.Text();
        const bool isNote = std::isalpha(static_cast<unsigned char>(text[0]));
        hertz.push_back(isNote ? NoteFrequency(text, value) : value.Number(1, highestHertz));
    }
}

float Sweep::At(float progress) const {
    const float position = progress * (hertz.size() - 1);
    const size_t from = position;
    // Covers a single value as well as the end of the sweep, so the line below always has a next
    // value.
    if (from + 1 >= hertz.size()) return hertz.back();
    // Moves by ratio, not by difference: halfway from 100 to 400 Hz is 200 Hz.
    return hertz[from] * std::pow(hertz[from + 1] / hertz[from], position - from);
}

Voice::Voice(const Recipe& layer, const Keys& callerKeys)
    : wave(ReadWave(layer["wave"])),
      pitch(ReadSweep(layer, "pitch")),
      lowpass(ReadSweep(layer, "lowpass")),
      highpass(ReadSweep(layer, "highpass")),
      ratio(layer.NumberOr("ratio", 1, 0.01f, 32)),
      detuneCents(layer.NumberOr("detune", 0, 0, 1200)),
      resonance(layer.NumberOr("resonance", 0.7f, 0.3f, 20)),
      drive(layer.NumberOr("drive", 0, 0, 50)),
      gain(layer.NumberOr("gain", 1, 0, 20)),
      length(layer.NumberOr("length", 0, 0.001f, 60)),
      sweep(layer.NumberOr("sweep", 0, 0.001f, 60)),
      attack(layer.NumberOr("attack", 0.002f, 0.0001f, 60)),
      decay(layer.NumberOr("decay", 0, 0.001f, 60)),
      release(layer.NumberOr("release", 0.02f, 0.001f, 60)),
      sustain(layer.NumberOr("sustain", 0, 0, 1)),
      vibrato(ReadModulation(layer, "vibrato")),
      tremolo(ReadModulation(layer, "tremolo")),
      fm(ReadModulation(layer, "fm")) {
    layer.AllowOnly({"wave", "pitch", "lowpass", "highpass", "ratio", "detune", "resonance", "drive", "gain", "length",
                     "sweep", "attack", "decay", "release", "sustain", "vibrato", "tremolo", "fm"},
                    callerKeys);
}

Signal Voice::Play(float noteHertz, float noteSeconds, unsigned seed) const {
    const float heldSeconds = length > 0 ? length : noteSeconds;
    const float sweepSamples = (sweep > 0 ? sweep : heldSeconds) * sampleRate;
    // The release is added to the held time, so a note rings on past its nominal length.
    Signal signal(SampleCount(heldSeconds + release));
    Dice dice(seed);
    if (wave == Wave::Noise) {
        for (float& sample : signal) sample = dice.Signed();
    } else if (detuneCents == 0) {
        Oscillate(signal, noteHertz, sweepSamples, 0);
    } else {
        for (float side : {-1, 0, 1}) {
            // `Oscillate` takes the ratio from its voice, so each strand plays on an altered copy.
            // A detune of 12 cents makes the outer ratios about 0.993 and 1.007 times the middle
            // one.
            Voice strand = *this;
            strand.ratio *= std::exp2(side * detuneCents / 1200);
            // Random starting phases keep the strands from all peaking together at the start of
            // the note.
            strand.Oscillate(signal, noteHertz, sweepSamples, dice.Between(0, 1));
        }
        // Three unrelated strands add up in power, not in amplitude, so the root of 3 brings back
        // the loudness of one.
        for (float& sample : signal) sample /= std::numbers::sqrt3_v<float>;
    }
    if (lowpass) Filter(signal, Pass::Low, *lowpass, resonance, sweepSamples);
    if (highpass) Filter(signal, Pass::High, *highpass, resonance, sweepSamples);
    if (drive > 0) {
        // Drive works on the steady tone, before the envelope, so the distortion does not thin out
        // as the note fades.
        for (float& sample : signal) sample = std::tanh(sample * drive);
    }
    ApplyEnvelope(signal, heldSeconds);
    return signal;
}

void Voice::Oscillate(Signal& signal, float noteHertz, float sweepSamples, double phase) const {
    float step = 0, fmDepth = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % controlPeriod == 0) {
            const float seconds = static_cast<float>(i) / sampleRate;
            // The depth is in semitones: a depth of 1 swings the pitch by one semitone up and
            // down.
            const float wobble = std::exp2(vibrato[1] / 12 * std::sin(tau * vibrato[0] * seconds));
            const float hertz = (pitch ? pitch->At(i / sweepSamples) : noteHertz) * ratio * wobble;
            step = std::min(hertz, highestHertz) / sampleRate;
            // Overtones fade with the note, as they do on anything struck.
            fmDepth = fm[1] / tau * (decay > 0 ? std::exp(-seconds / decay) : 1);
        }
        // The modulator runs at `fm[0]` times the speed of the carrier, and its depth turns from
        // radians into cycles. This relies on `phase` never being wrapped, as a wrap would make
        // the modulator jump wherever `fm[0]` is not a whole number.
        const float bend = fm[1] != 0 ? fmDepth * Sample(Wave::Sine, phase * fm[0], 0) : 0;
        signal[i] += Sample(wave, phase + bend, step);
        // Summing up steps keeps the wave continuous when the pitch changes, so sweeps do not
        // click.
        phase += step;
    }
}

void Voice::ApplyEnvelope(Signal& signal, float heldSeconds) const {
    // After `decay` seconds about 37% of the distance to the sustain level is left. With a decay
    // of 0 the factor is 1, and the note stays at full level whatever `sustain` says.
    const double fallPerSample = decay > 0 ? std::exp(-1.0 / (decay * sampleRate)) : 1;
    double aboveSustain = 1 - sustain;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float seconds = static_cast<float>(i) / sampleRate;
        // The fall waits for the end of the attack, so the note first reaches its full level.
        if (seconds > attack) aboveSustain *= fallPerSample;
        const float rise = std::min(seconds / attack, 1.0f);
        // Stays at 1 until the held time is over, then falls to 0 over the release. It is squared
        // below, so halfway through the release a quarter is left.
        const float fade = std::clamp(1 - (seconds - heldSeconds) / release, 0.0f, 1.0f);
        // The dip starts at 0 and only ever lowers the level, by `tremolo[1]` at its deepest.
        const float dip = tremolo[1] != 0 ? tremolo[1] * (0.5f - 0.5f * std::cos(tau * tremolo[0] * seconds)) : 0;
        signal[i] *= gain * rise * (sustain + aboveSustain) * fade * fade * (1 - dip);
    }
}

}  // namespace bake
