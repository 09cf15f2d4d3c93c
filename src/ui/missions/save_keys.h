#pragma once

#include "foundation/play_mode.h"
#include "foundation/singleton_behaviour.h"

class SavedStateWidget;

/// The missions of one level.
struct MissionSet {
    void Describe(Schema& schema);

    /// Prefabs, in mission order.
    List<Ref<SavedStateWidget>> goals;
};

/// Knows the missions of every level, and sets up those of the one being played. Levels count from 1.
class SaveKeys : public SingletonBehaviour<SaveKeys> {
public:
    static std::string Compose(int level, int mission, int difficulty, PlayMode mode);
    static bool IsMissionSet(int level, int mission, int difficulty, PlayMode mode);
    /// `index` counts levels from 0.
    static bool AllMissionsSet(int index, PlayMode mode, int difficulty);
    /// A mission that has not been revealed on the map yet counts twice.
    static int SumMissionStates(int level, PlayMode mode);
    /// In the whole game.
    static int CountMissionsDone();

    void Describe(Schema& schema) override;

    /// `index` counts levels from 0. Null for events, which have no missions.
    const MissionSet* GetMissionSet(int index, PlayMode mode) const;

    void SetupGoals();
    /// Takes the goals below this object instead.
    void CollectGoals();
    /// Of the level being played, in mission order.
    const List<Ref<SavedStateWidget>>& GetGoals() const { return goals; }
    int CountAchieved() const;
    bool AllAchieved() const { return CountAchieved() == goals.Count(); }
    /// For debugging.
    void CompleteAllNow();

private:
    List<MissionSet> campaignSets;
    List<MissionSet> arenaSets;

    List<Ref<SavedStateWidget>> goals;
};
