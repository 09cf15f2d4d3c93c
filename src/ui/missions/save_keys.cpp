#include "ui/missions/save_keys.h"

#include "ui/missions/saved_state_widget.h"

VELTRANE_COMPONENT(SaveKeys);

void MissionSet::Describe(Schema& schema) { schema.Field("goals", goals); }

void SaveKeys::Describe(Schema& schema) {
    schema.Field("campaignSets", campaignSets);
    schema.Field("arenaSets", arenaSets);
}

const MissionSet* SaveKeys::GetMissionSet(int index, PlayMode mode) const {
    if (mode == PlayMode::Event) return nullptr;
    const List<MissionSet>& sets = mode == PlayMode::Arena ? arenaSets : campaignSets;
    return sets.HasIndex(index) ? &sets[index] : nullptr;
}
