#pragma once

#include "levels/tiles/level_tile.h"

/// A tile that loads its missions and medals from the saves, and wears a mark for each.
/// Its parts are "Medal1" to "Medal3", and "Progress/Marks", with a child for each difficulty and mission.
class MissionTile : public LevelTile {
public:
    /// A newly done mission is saved as seen at once, and stays new in the grid until MarkMissionSeen.
    void Init(int level, UiManager& owner, PlayMode mode) override;
    void MarkMissionSeen(int row, int column) override;
    void ShowMedals() override;

protected:
    void SaveUnlocked() const;
    /// Colours the face, and shows the marks only on an unlocked tile.
    void PaintFace() const;

    void ShowMedal(int column, bool show) const;

private:
    void LoadMission(int row, int column);
    void PaintMark(int row, int column) const;
};
