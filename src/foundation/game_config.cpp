/*
 * Lists the tuning values for the schema, keeps the registered object across scene loads and finds
 * difficulty records by number.
 */
#include "foundation/game_config.h"

VELTRANE_COMPONENT(GameConfig);

void GameConfig::Describe(Schema& schema) {
    schema.Field("speedRange", speedRange);
    schema.Field("levelScale", levelScale);
    schema.Field("bonusKind3Chance", bonusKind3Chance);
    schema.Field("levelsPerStep", levelsPerStep);
    schema.Field("friendsNeeded", friendsNeeded);
    schema.Field("weaponDropBonusStep", weaponDropBonusStep);
    schema.Field("flashStartColour", flashStartColour);
    schema.Field("flashEndColour", flashEndColour);
    schema.Field("ambientColour", ambientColour);
    schema.Field("allCoinsBonus", allCoinsBonus);
    schema.Field("allWavesBonus", allWavesBonus);
    schema.Field("allKillsBonus", allKillsBonus);
    schema.Field("noDamageBonus", noDamageBonus);
    schema.Field("maxStock0", maxStock0);
    schema.Field("maxStock1", maxStock1);
    schema.Field("maxStock2", maxStock2);
    schema.Field("starRewardBase", starRewardBase);
    schema.Field("collectiblePoints", collectiblePoints);
    schema.Field("difficulties", difficulties);
}

void GameConfig::Awake() {
    SingletonBehaviour::Awake();
    // Only the object that holds the registration outlasts its scene, so this test must follow the
    // base call.
    if (IsRegistered()) DontDestroyOnLoad(GetGameObject());
}

DifficultyRecord& GameConfig::GetReferenceByIndex(int difficulty) {
    // A number outside 1 to 3 falls back to record 0: 3 gives the fourth record, while 4 and -1
    // give the first. The caller gets the stored record itself, so what it writes stays for later
    // readers.
    return difficulties[difficulty > 0 && difficulty < GameState::difficultyCount ? difficulty : 0];
}
