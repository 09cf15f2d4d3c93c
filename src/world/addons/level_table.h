#pragma once

#include "foundation/game_config.h"

/// One value of an add-on's table, which has a record for every GameConfig::levelsPerStep levels, at any level between.
template <class Record>
float ReadLevelTable(const List<Record>& records, float Record::*value, int level) {
    const int step = GameConfig::GetInstance().levelsPerStep;
    const int last = records.Count() - 1;
    const int below = Mathf::Clamp(level / step, 0, last);
    const float fraction = static_cast<float>(level % step) / static_cast<float>(step);
    return Mathf::Lerp(records[below].*value, records[std::min(below + 1, last)].*value, fraction);
}
