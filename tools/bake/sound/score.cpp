/*
 * Renders a whole piece of music as a stereo loop. `RenderScore` feeds the tracks to a
 * `Performance`, which plays their notes on instruments and gathers them in three buses: dry, echo
 * send and reverb send. `MixDown` then runs each effect once over its bus, adds the results to the
 * dry sound and folds the tail back to the start. It has to follow the last `AddTrack`, and
 * mastering comes after it.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <map>

#include "bake/sound/effect.h"
#include "bake/sound/notation.h"
#include "bake/sound/voice.h"

namespace bake {
namespace {

constexpr int beatsPerBar = 4;
constexpr int channels = 2;
constexpr float echoFeedback = 0.35f;
/// The left and right repeats fall on different beats, which spreads them across the stereo field.
constexpr float echoBeats[channels] = {0.75f, 1};

// A stack of voices that sound together for each note, with a cache of the notes played so far.
class Instrument {
public:
    Instrument(const Recipe& layers, unsigned seed) : seed(seed) {
        for (const Recipe& layer : layers.Items()) voices.emplace_back(layer);
    }

    /// Music repeats itself, so each distinct note is synthesised only once.
    const Signal& Play(float hertz, float seconds) {
        // The key is the pitch and the duration, so a repeated note reuses the very same samples,
        // noise included. References to entries stay valid while others are added, as a `std::map`
        // does not move them.
        const auto [entry, isNew] = played.try_emplace({hertz, seconds});
        if (isNew) {
            for (const Voice& voice : voices) Mix(entry->second, voice.Play(hertz, seconds, ++seed), 0, 1);
        }
        return entry->second;
    }

    // The first voice speaks for the whole instrument.
    bool FollowsNotes() const { return voices.front().FollowsNotes(); }

private:
    std::vector<Voice> voices;
    std::map<std::pair<float, float>, Signal> played;
    unsigned seed;
};

class Performance {
public:
    Performance(const Recipe& score, const Recipe& instruments)
        : score(score),
          instruments(instruments),
          harmony(ReadHarmony(score)),
          beatSeconds(60 / score["tempo"].Number(30, 300)) {}

    void AddTrack(const Recipe& track) {
        track.AllowOnly({"instrument", "play", "octave", "gain", "pan", "wide", "echo", "reverb"});
        const float pan = track.NumberOr("pan", 0, -1, 1);
        Signal signal = PlayTrack(track, 0);
        for (int channel = 0; channel < channels; ++channel) {
            // A wide track is played afresh for the right channel. The distant seed changes its
            // noise and the phases of detuned strands; a voice that uses neither sounds the same
            // on both sides.
            if (channel > 0 && track.Flag("wide")) signal = PlayTrack(track, 1000);
            // The squares of both gains add up to the same total at any pan: 1 and 1 in the
            // middle, 0 and about 1.41 at the far right.
            const float gain = track.NumberOr("gain", 1, 0, 10) * std::sqrt(channel == 0 ? 1 - pan : 1 + pan);
            Mix(dry[channel], signal, 0, gain);
            Mix(echoSend[channel], signal, 0, gain * track.NumberOr("echo", 0, 0, 1));
            Mix(reverbSend[channel], signal, 0, gain * track.NumberOr("reverb", 0, 0, 1));
        }
    }

    Sound MixDown() const {
        Sound sound = dry;
        for (int channel = 0; channel < channels; ++channel) {
            Mix(sound[channel], Echo(echoSend[channel], echoBeats[channel] * beatSeconds, echoFeedback), 0, 1);
            Mix(sound[channel], Reverb(reverbSend[channel], score.NumberOr("room", 1.8f, 0.1f, 10), channel), 0, 1);
            // Folding comes after the effects, so that echoes and reverberation of the last bar
            // ring on over the first.
            FoldIntoLoop(sound[channel], SampleCount(Seconds(harmony.size())));
        }
        return sound;
    }

private:
    double Seconds(double bars) const { return bars * beatsPerBar * beatSeconds; }

    Signal PlayTrack(const Recipe& track, unsigned seed) const {
        const Recipe name = track["instrument"];
        Instrument instrument(name.LookUp(instruments, name.Text(), "instrument"), seed);
        const float transpose = std::exp2(track.IntegerOr("octave", 0, -4, 4));
        Signal signal;
        for (const Note& note : ReadNotes(track["play"], score["patterns"], harmony)) {
            // A hit has a frequency of 0, which would leave an oscillator that follows notes
            // standing still.
            if (note.hertz == 0 && instrument.FollowsNotes()) name.Fail("'" + name.Text() + "' needs notes, not hits");
            Mix(signal, instrument.Play(note.hertz * transpose, Seconds(note.length)), SampleCount(Seconds(note.start)),
                note.strength);
        }
        return signal;
    }

    Recipe score, instruments;
    Harmony harmony;
    double beatSeconds;
    Sound dry = Sound(channels);
    Sound echoSend = Sound(channels);
    Sound reverbSend = Sound(channels);
};

}  // namespace

Sound RenderScore(ArtFolder& art, const std::string& source) {
    const Recipe score = art.Load(source);
    score.AllowOnly({"tempo", "chords", "harmony", "patterns", "tracks", "room", "peak", "drive"});
    Performance performance(score, art.Load("instruments.yaml"));
    for (const Recipe& track : score["tracks"].Items()) performance.AddTrack(track);
    Sound sound = performance.MixDown();
    MasterAsAsked(sound, score);
    return sound;
}

}  // namespace bake
