#pragma once

#include "foundation/difficulty_record.h"
#include "foundation/game_state.h"
#include "foundation/singleton_behaviour.h"

/// The game's fixed tuning values. It lasts from the first scene to the end of the session.
class GameConfig : public SingletonBehaviour<GameConfig> {
public:
    static constexpr int executionOrder = -300;

    void Describe(Schema& schema) override;

    /// The record of a difficulty, to read or change in place. Any other number gives the first.
    DifficultyRecord& GetReferenceByIndex(int difficulty);
    /// The difficulty's coin factor.
    float GetKindFloat(int difficulty) { return GetReferenceByIndex(difficulty).coinFactor; }

    /// Only y is used: it multiplies the top speed of the ship and its wingmen.
    Vector2 speedRange{0.5f, 1.0f};
    /// How many times better a weapon's value is at its top level.
    float levelScale = 2;
    /// The chance that a health pickup really drops.
    float bonusKind3Chance = 0.5f;
    /// The levels between two anchors of a level curve, price table or weapon tier.
    int levelsPerStep = 10;
    /// To unlock the event tile.
    int friendsNeeded = 5;
    float weaponDropBonusStep = 0.05f;

    Color flashStartColour;
    Color flashEndColour;
    Color ambientColour = Color::gray;

    // The bonuses of the results screen, in its order.
    int allCoinsBonus = 2000;
    int allWavesBonus = 4000;
    int allKillsBonus = 6000;
    int noDamageBonus = 5000;

    // The most that the player can hold of each power-up.
    int maxStock0 = 5;
    int maxStock1 = 3;
    int maxStock2 = 5;

    /// A star reward is this much for each finished stage, and once more.
    int starRewardBase = 500;
    /// For taking a beam collectible.
    int collectiblePoints = 1000;

protected:
    void Awake() override;

private:
    std::array<DifficultyRecord, GameState::difficultyCount> difficulties;
};
