/*
 * Turns a level, mission, difficulty and play mode into the key of a saved state, and answers
 * questions about progress by reading those keys from the preferences. For the level being played,
 * SetupGoals creates live goals from the matching set's prefabs and hands each its key. The
 * counting and completing methods at the end work on that list, while the static ones need only
 * the saves.
 */
#include "ui/missions/save_keys.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "levels/tiles/level_tile.h"
#include "ui/missions/saved_state_widget.h"

VELTRANE_COMPONENT(SaveKeys);

namespace {

/// Adds up the level's saved states, each counted as `most` at the most.
int SumStates(int level, PlayMode mode, int most) {
    int sum = 0;
    // Both loops together visit each mission at each difficulty. States 2, 1 and 0 add up to 3
    // with a high limit, but to 2 with a limit of 1, which makes the sum a count of missions.
    for (int mission = 0; mission < LevelTile::missionCount; ++mission) {
        for (int difficulty = 0; difficulty < GameState::difficultyCount; ++difficulty)
            sum += std::min(most, PrefsStore::GetInt(SaveKeys::Compose(level, mission, difficulty, mode)));
    }
    return sum;
}

}  // namespace

void MissionSet::Describe(Schema& schema) { schema.Field("goals", goals); }

void SaveKeys::Describe(Schema& schema) {
    schema.Field("campaignSets", campaignSets);
    schema.Field("arenaSets", arenaSets);
    schema.Method("CompleteAllNow", &SaveKeys::CompleteAllNow);
    schema.Method("CollectGoals", &SaveKeys::CollectGoals);
}

const MissionSet* SaveKeys::GetMissionSet(int index, PlayMode mode) const {
    if (mode == PlayMode::Event) return nullptr;
    const List<MissionSet>& sets = mode == PlayMode::Arena ? arenaSets : campaignSets;
    return sets.HasIndex(index) ? &sets[index] : nullptr;
}

std::string SaveKeys::Compose(int level, int mission, int difficulty, PlayMode mode) {
    // The comparison relies on Campaign and Event being the lowest and highest modes. Any other
    // value is logged and then treated as Campaign, so a key is still returned.
    if (mode < PlayMode::Campaign || mode > PlayMode::Event) {
        Debug::LogError("SaveKeys: there is no play mode {}", static_cast<int>(mode));
        mode = PlayMode::Campaign;
    }
    return PrefKeys::Mission(mode, level, mission, difficulty);
}

bool SaveKeys::IsMissionSet(int level, int mission, int difficulty, PlayMode mode) {
    return PrefsStore::GetInt(Compose(level, mission, difficulty, mode)) != 0;
}

bool SaveKeys::AllMissionsSet(int index, PlayMode mode, int difficulty) {
    for (int mission = 0; mission < LevelTile::missionCount; ++mission) {
        // Saved keys count levels from 1, so index 0 reads level 1.
        if (!IsMissionSet(index + 1, mission, difficulty, mode)) return false;
    }
    return true;
}

int SaveKeys::SumMissionStates(int level, PlayMode mode) {
    return SumStates(level, mode, std::numeric_limits<int>::max());
}

int SaveKeys::CountMissionsDone() {
    int count = SumStates(1, PlayMode::Arena, 1);
    for (int level = 1; level <= GameState::stageCount; ++level) count += SumStates(level, PlayMode::Campaign, 1);
    return count;
}

void SaveKeys::SetupGoals() {
    // Goals that are left would still hear the end of this run.
    for (const Ref<SavedStateWidget>& goal : std::exchange(goals, {})) Destroy(goal->GetGameObject());
    const PlayMode mode = GameState::GetMode();
    const int level = GameState::GetLevel();
    const int lastIndex = (mode == PlayMode::Arena ? arenaSets : campaignSets).Count() - 1;
    // A level past the last set uses the last one: with ten sets, level 12 takes index 9. The keys
    // below still use the real level. An empty list gives index 0, for which there is no set.
    const MissionSet* set = GetMissionSet(std::max(0, std::min(level - 1, lastIndex)), mode);
    if (!set) return;
    for (const Ref<SavedStateWidget>& prefab : set->goals) {
        const Ref<SavedStateWidget> goal = Instantiate(prefab);
        goal->GetTransform().SetParent(GetTransform());
        // The count before the goal is added is its mission number, which is why the list must
        // start out empty.
        goal->Init(Compose(level, goals.Count(), GameState::GetLevelSetting(), mode));
        goals.push_back(goal);
    }
}

void SaveKeys::CollectGoals() { goals = GetComponentsInChildren<SavedStateWidget>(); }

int SaveKeys::CountAchieved() const {
    return static_cast<int>(std::ranges::count_if(goals, [](const auto& goal) { return goal->GetFlag(); }));
}

void SaveKeys::CompleteAllNow() {
    for (const Ref<SavedStateWidget>& goal : goals) {
        // Goals already achieved are passed over, as completing them again would save them as not
        // yet revealed.
        if (!goal->GetFlag()) goal->CompleteNow();
    }
}
