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

/// Knows the missions of every level.
class SaveKeys : public SingletonBehaviour<SaveKeys> {
public:
    void Describe(Schema& schema) override;

    /// `index` counts levels from 0. Null for events, which have no missions.
    const MissionSet* GetMissionSet(int index, PlayMode mode) const;

private:
    List<MissionSet> campaignSets;
    List<MissionSet> arenaSets;
};
