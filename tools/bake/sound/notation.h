#pragma once

#include <vector>

#include "bake/recipe.h"

namespace bake {

/// Times are in bars.
struct Note {
    double start, length;
    /// 0 for a drum hit.
    float hertz;
    float strength;
};

/// The frequencies of the chord of each bar. Its size is the length of the piece.
using Harmony = std::vector<std::vector<float>>;

Harmony ReadHarmony(const Recipe& score);
/// Spells out the patterns that a track's `play` names, repeating them until the piece is full.
std::vector<Note> ReadNotes(const Recipe& play, const Recipe& patterns, const Harmony& harmony);

}  // namespace bake
