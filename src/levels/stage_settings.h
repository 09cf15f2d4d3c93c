#pragma once

#include "foundation/game_state.h"
#include "foundation/singleton_behaviour.h"

/// The tuning of one stage.
struct StageDefinition {
    std::string sceneName;
    /// The missions that unlock the stage on the map.
    int mapValue = 1;
    /// Scales the enemies' health at each difficulty.
    std::array<float, GameState::difficultyCount> difficultyFactors{1, 1, 1, 1};
    /// Scales the enemies' guns and homing shots.
    float weaponFactor = 1;
    int secondValue = 0;
    /// The points for flying the whole level.
    int distanceBudget = 0;
    /// A prefab under prefabs/backdrops/.
    std::string backdropName;

    void Describe(Schema& schema);
};

/// Holds every stage's definition for the whole session, and offers the values of the one being played.
class StageSettings : public SingletonBehaviour<StageSettings> {
public:
    static constexpr int executionOrder = -200;

    void Describe(Schema& schema) override;

    /// Selecting what is already selected keeps factors that were changed since.
    void SelectStage(const std::string& sceneName, int difficulty);

    float GetDifficultyFactor() const { return difficultyFactor; }
    void SetDifficultyFactor(float value) { difficultyFactor = value; }
    float GetWeaponFactor() const { return weaponFactor; }
    void SetWeaponFactor(float value) { weaponFactor = value; }
    int GetDistanceBudget() const { return current.distanceBudget; }
    int GetSecondValue() const { return current.secondValue; }
    const std::string& GetBackdropName() const { return current.backdropName; }
    /// The missions that unlock a stage; 0 for one that does not exist.
    int GetMapValue(int level, PlayMode mode) const;

protected:
    void Awake() override;

private:
    const StageDefinition* Find(std::string_view sceneName) const;

    List<StageDefinition> definitions;

    StageDefinition current;
    int currentDifficulty = 0;
    float difficultyFactor = 1;
    float weaponFactor = 1;
};
