/*
 * Turns the text notation of a score into chords and timed notes. `ReadHarmony` yields one chord
 * for each bar and so fixes the length of the piece. `ReadNotes` needs that result: it expands a
 * track's patterns into bars, repeats them over the harmony and resolves chord numbers against the
 * chord of the current bar.
 */
#include "bake/sound/notation.h"

#include <charconv>
#include <sstream>

#include "bake/sound/voice.h"

namespace bake {
namespace {

constexpr float softHit = 0.45f;

// The steps of one bar, with the recipe they came from so that a bad note is reported there.
struct Bar {
    Recipe pattern;
    std::vector<std::string> steps;
};

// A separator at the very end adds no empty piece, but two in a row do, which `ReadBars` then
// rejects as an empty bar.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// 0 unless the whole text is a number.
size_t ParseCount(const std::string& text) {
    size_t count = 0;
    const char* end = text.data() + text.size();
    // An empty text or a number too large for `size_t` leaves `count` at 0, so both are refused
    // like any other bad count.
    return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

/// The names in a text such as "intro*2 verse", with the repeats written out.
std::vector<std::string> ReadSequence(const Recipe& text) {
    std::vector<std::string> names;
    for (const std::string& word : text.Words()) {
        const size_t star = word.find('*');
        const size_t count = star == std::string::npos ? 1 : ParseCount(word.substr(star + 1));
        if (count < 1 || count > 999) text.Fail("'" + word + "' needs a count from 1 to 999 after its star");
        names.insert(names.end(), count, word.substr(0, star));
    }
    return names;
}

std::vector<Bar> ReadBars(const Recipe& play, const Recipe& patterns) {
    std::vector<Bar> bars;
    for (const std::string& name : ReadSequence(play)) {
        if (name == "rest") {
            bars.push_back({play, {"."}});
            continue;
        }
        const Recipe pattern = play.LookUp(patterns, name, "pattern");
        for (const std::string& bar : Split(pattern.Text(), '|')) {
            bars.push_back({pattern, SplitWords(bar)});
            if (bars.back().steps.empty()) pattern.Fail("a bar is empty");
        }
    }
    return bars;
}

float ReadPitch(const std::string& name, const std::vector<float>& chord, const Recipe& pattern) {
    if (name == "x" || name == "o") return 0;
    // A plain number picks a chord note, counted from 1: "2" is the second. Anything else that is
    // not a hit must be a note name.
    const size_t chordNote = ParseCount(name);
    if (chordNote == 0) return NoteFrequency(name, pattern);
    if (chordNote > chord.size()) pattern.Fail("the chord has no note " + name);
    return chord[chordNote - 1];
}

}  // namespace

Harmony ReadHarmony(const Recipe& score) {
    Harmony harmony;
    for (const std::string& name : ReadSequence(score["harmony"])) {
        const Recipe notes = score["harmony"].LookUp(score["chords"], name, "chord");
        std::vector<float>& chord = harmony.emplace_back();
        for (const std::string& note : notes.Words()) chord.push_back(NoteFrequency(note, notes));
    }
    return harmony;
}

std::vector<Note> ReadNotes(const Recipe& play, const Recipe& patterns, const Harmony& harmony) {
    const std::vector<Bar> bars = ReadBars(play, patterns);
    // The bars must repeat a whole number of times: 2 bars fill a harmony of 8 four times over,
    // while 3 bars fail.
    if (bars.empty() || harmony.size() % bars.size() != 0) {
        play.Fail(std::to_string(bars.size()) + " bars do not fit into the harmony's " +
                  std::to_string(harmony.size()));
    }
    std::vector<Note> notes;
    size_t firstHeld = 0;
    for (size_t index = 0; index < harmony.size(); ++index) {
        const Bar& bar = bars[index % bars.size()];
        const double stepLength = 1.0 / bar.steps.size();
        for (size_t step = 0; step < bar.steps.size(); ++step) {
            const std::string& word = bar.steps[step];
            if (word == "-") {
                // Lengthens each note of the last sounding step, so a whole chord is held.
                // `firstHeld` outlives the bar, so a "-" at the start of a bar ties notes over
                // from the one before.
                for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += stepLength;
                continue;
            }
            // Set before the test for a rest: after "." it equals the number of notes, so a
            // following "-" holds nothing.
            firstHeld = notes.size();
            if (word == ".") continue;
            for (const std::string& name : Split(word, '+')) {
                notes.push_back({index + step * stepLength, stepLength, ReadPitch(name, harmony[index], bar.pattern),
                                 name == "o" ? softHit : 1});
            }
        }
    }
    return notes;
}

}  // namespace bake
