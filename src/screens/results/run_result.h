#pragma once

class LevelManager;

/// How the score of a run is made up. A bonus that was not earned is 0.
struct RunResult {
    static RunResult Of(const LevelManager& level, int multiplier, float allItemsFraction);

    int levelScore = 0;
    int coinBonus = 0;
    int waveBonus = 0;
    int killBonus = 0;
    int noDamageBonus = 0;
    /// The level's score and the four bonuses.
    int subtotal = 0;
    bool allItemsOwned = false;
    int finalScore = 0;

    int coinPercent = 0;
    int killPercent = 0;
    int wavesCleared = 0;
    int waveCount = 0;
};
