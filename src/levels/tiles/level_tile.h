#pragma once

#include "platform/scripting.h"

/// One level on the map, with what the player has achieved in it. A mission is a row, and a difficulty a column.
class LevelTile {
public:
    static constexpr int missionCount = 4;

    virtual ~LevelTile() = default;

    int GetLevelIndex() const { return level - 1; }

    bool IsMissionDone(int row, int column) const { return missionGrid.at(row).at(column) > 0; }
    /// Done, and not yet revealed to the player.
    bool IsMissionNew(int row, int column) const { return missionGrid.at(row).at(column) == 2; }
    bool IsMissionColumnComplete(int column) const { return CountDone(column) == missionCount; }
    /// The score multiplier: 1 to 5 in the first column, up to 16 to 20 in the last.
    int GetMissionNumber(int column) const;
    virtual void MarkMissionSeen(int row, int column);

    bool HasMedal1() const { return IsMissionColumnComplete(0); }
    bool HasMedal2() const { return IsMissionColumnComplete(1); }
    /// Only once the campaign is finished.
    bool HasMedal3() const;
    bool IsMedal1Shown() const { return medalShown[0]; }
    bool IsMedal2Shown() const { return medalShown[1]; }
    bool IsMedal3Shown() const { return medalShown[2]; }

    int level = 1;
    /// 0 is not done, 1 done and 2 newly done.
    std::array<std::array<int, 4>, missionCount> missionGrid{};

protected:
    std::array<bool, 3> medalShown{};

private:
    int CountDone(int column) const;
};
