#include "levels/tiles/level_tile.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

int LevelTile::CountDone(int column) const {
    int count = 0;
    for (int row = 0; row < missionCount; ++row) count += IsMissionDone(row, column);
    return count;
}

int LevelTile::GetMissionNumber(int column) const {
    if (column < 0 || column >= GameState::difficultyCount) return 0;
    return 1 + (missionCount + 1) * column + CountDone(column);
}

void LevelTile::MarkMissionSeen(int row, int column) {
    if (IsMissionNew(row, column)) missionGrid[row][column] = 1;
}

bool LevelTile::HasMedal3() const {
    return IsMissionColumnComplete(2) && PrefsStore::GetInt(PrefKeys::thirdMedalLock, 1) == 0 &&
           PrefsStore::GetInt(PrefKeys::CampaignState()) == 2;
}
