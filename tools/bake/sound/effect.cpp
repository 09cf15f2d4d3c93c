/*
 * Builds a one-channel sound effect from its recipe. Each layer's strikes are mixed into one
 * shared signal, then echo and reverb are added to that signal as a whole, and the level is set
 * last. The tail is either folded into a loop or trimmed. `MasterAsAsked` is also the last step
 * for music scores.
 */
#include "bake/sound/effect.h"

#include "bake/sound/voice.h"

namespace bake {
namespace {

/// The frequency of each strike of a layer; 0 where the voice has a pitch of its own or none.
std::vector<float> ReadStrikes(const Recipe& layer, const Voice& voice) {
    if (!voice.FollowsNotes()) {
        if (layer.Find("notes")) layer.Fail("'notes' go with neither 'pitch' nor noise");
        return std::vector<float>(layer.IntegerOr("repeat", 1, 1, 1000));
    }
    if (!layer.Find("notes")) layer.Fail("expected 'pitch' or 'notes'");
    std::vector<float> strikes;
    for (int round = layer.IntegerOr("repeat", 1, 1, 1000); round > 0; --round) {
        for (const std::string& note : layer["notes"].Words()) strikes.push_back(NoteFrequency(note, layer["notes"]));
    }
    return strikes;
}

void AddLayer(Signal& mix, const Recipe& layer, unsigned& seed) {
    const Voice voice(layer, {"start", "notes", "repeat", "every"});
    const float every = layer.NumberOr("every", 0, 0, 60);
    float start = layer.NumberOr("start", 0, 0, 60);
    for (float hertz : ReadStrikes(layer, voice)) {
        // `seed` is shared by the layers and grows with each strike, so repeated noise hits differ
        // from one another yet come out the same on each bake.
        Mix(mix, voice.Play(hertz, layer["length"].Number(), ++seed), SampleCount(start), 1);
        start += every;
    }
}

void AddSpace(Signal& mix, const Recipe& effect) {
    if (const auto echo = effect.Find("echo")) {
        echo->AllowOnly({"delay", "feedback", "mix"});
        const Signal wet = Echo(mix, (*echo)["delay"].Number(0.001f, 2), echo->NumberOr("feedback", 0.3f, 0, 0.9f));
        Mix(mix, wet, 0, (*echo)["mix"].Number(0, 1));
    }
    if (const auto reverb = effect.Find("reverb")) {
        reverb->AllowOnly({"seconds", "mix"});
        // The mix already holds the echo here, so its repeats are reverberated too.
        Mix(mix, Reverb(mix, (*reverb)["seconds"].Number(0.1f, 10), 0), 0, (*reverb)["mix"].Number(0, 1));
    }
}

}  // namespace

Sound RenderEffect(const Recipe& effect) {
    effect.AllowOnly({"layers", "echo", "reverb", "loop", "peak", "drive"});
    Sound sound(1);
    Signal& mix = sound.front();
    unsigned seed = 0;
    for (const Recipe& layer : effect["layers"].Items()) AddLayer(mix, layer, seed);
    AddSpace(mix, effect);

    const auto loop = effect.Find("loop");
    if (loop) FoldIntoLoop(mix, SampleCount(loop->Number(0.01f, 60)));
    MasterAsAsked(sound, effect);
    // A loop must keep its exact length, so it is not trimmed. Trimming compares with a fixed
    // level, which is why it follows mastering.
    if (!loop) TrimTail(mix);
    return sound;
}

void MasterAsAsked(Sound& sound, const Recipe& recipe) {
    // `Master` divides by the peak, so silence has to stop here.
    if (Peak(sound) < 1e-6f) recipe.Fail("the sound is silent");
    Master(sound, recipe.NumberOr("peak", 0.7f, 0.01f, loudestPeak), recipe.NumberOr("drive", 0, 0, 10));
}

}  // namespace bake
