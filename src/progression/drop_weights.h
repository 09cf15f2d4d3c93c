#pragma once

#include <array>

/// How likely a card or an item is to drop at each difficulty, from 0 to 1.
struct DropWeights {
    std::array<float, 4> byDifficulty{};

    bool Covers(int difficulty) const { return difficulty >= 0 && difficulty < std::ssize(byDifficulty); }
    /// 0 for a difficulty that does not exist.
    float Get(int difficulty) const { return Covers(difficulty) ? byDifficulty[difficulty] : 0; }
};
