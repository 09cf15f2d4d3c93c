/*
 * Keeps the stage definitions across scene changes and copies the chosen one, with its two enemy
 * factors, into the members that the getters read. A selection comes from the level-starting
 * event, or from Awake when a scene other than boot is already active. Both go through
 * SelectStage, which looks the stage up by its scene name.
 */
#include "levels/stage_settings.h"

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "levels/level_manager.h"
#include "platform/scene/scene_manager.h"

VELTRANE_COMPONENT(StageSettings);

void StageDefinition::Describe(Schema& schema) {
    schema.Field("sceneName", sceneName).Required();
    schema.Field("mapValue", mapValue);
    schema.Field("difficultyFactors", difficultyFactors);
    schema.Field("weaponFactor", weaponFactor);
    schema.Field("secondValue", secondValue);
    schema.Field("distanceBudget", distanceBudget);
    schema.Field("backdropName", backdropName);
}

void StageSettings::Describe(Schema& schema) { schema.Field("definitions", definitions); }

void StageSettings::Awake() {
    SingletonBehaviour::Awake();
    // An unregistered instance stops here, so it neither persists nor handles level starts.
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    for (const StageDefinition& definition : definitions) {
        // Find returns the first match, so a later entry of the same name has another address and
        // is reported.
        if (Find(definition.sceneName) != &definition)
            Debug::LogError("Stage {} is defined twice", definition.sceneName);
    }
    LevelManager::OnLevelStarting.Add(this, &StageSettings::SelectStage);

    const std::string& scene = SceneManager::GetActiveSceneName();
    if (!scene.empty() && scene != SceneNames::boot) SelectStage(scene, GameState::GetLevelSetting());
}

const StageDefinition* StageSettings::Find(std::string_view sceneName) const {
    const auto found = std::ranges::find(definitions, sceneName, &StageDefinition::sceneName);
    return found == definitions.end() ? nullptr : &*found;
}

void StageSettings::SelectStage(const std::string& sceneName, int difficulty) {
    if (sceneName == current.sceneName && difficulty == currentDifficulty) return;
    const StageDefinition* definition = Find(sceneName);
    // An unknown name leaves the previous stage and its factors in force.
    if (!definition) return Debug::LogError("Stage {} has no definition", sceneName);

    current = *definition;
    currentDifficulty = difficulty;
    weaponFactor = current.weaponFactor;
    // A difficulty outside the array, such as -1, takes the factor at index 0.
    difficultyFactor =
        current.difficultyFactors[difficulty > 0 && difficulty < GameState::difficultyCount ? difficulty : 0];
}

int StageSettings::GetMapValue(int level, PlayMode mode) const {
    const StageDefinition* definition = Find(PrefKeys::ModeKey(mode, level));
    return definition ? definition->mapValue : 0;
}
